/*
 * Builds the GroupBox24 table of eight service rows that EncyclopediaRows() hands out: one
 * one-click Wikipedia row, six two-button rows that append the selection to the address, and one
 * Quillbot row that opens the page and pastes the text into it.
 */
#include "services/GoogleQuery.h"
#include "services/groups/Groups.h"

namespace selvane::services {
namespace {

using namespace rows;
constexpr char kGroup[] = "GroupBox24";

// Quillbot's page loads slowly; the text is pasted into it after these waits.
constexpr PasteWaits kQuillbotWaits{150, 4000, 1500};

// The array has static storage, so the pointer kept in the EntryTable returned below stays valid
// for the whole run; row order here is the order callers iterate.
constexpr ServiceEntry kRows[] = {
    OneClickQuery("Image13", kGroup,
                  "1x Click - Do a [Wikipedia] SEARCH from ANY SELECTED TEXT." SELVANE_HINT_CLICK_TAIL,
                  "wikipedia", "/wiki/"),
    Query("Image160", kGroup, "Merriam Webster Dictionary", "merriam-webster", "/dictionary/", "", kTailUs),
    Query("Image161", kGroup, "Reverse Dictionary", "reversedictionary", "/wordsfor/", "", kTailUs),
    OpenPaste("Image162", kGroup,
              "Quillbot - online rewriter\r\n"
              "\r\n"
              "Note: \r\n"
              "if the Text is not automatic in the text bar\r\n"
              "you can then click on [Paste Button] above!",
              "quillbot", "/", kQuillbotWaits, kTailUs),
    Query("Image163", kGroup, "Google Books Search", "google.ph", "/search?tbm=bks&q=", "&num=100", kTailUs),
    Query("Image164", kGroup, "Related Words Search", "relatedwords", "/relatedto/", "", kTailUs),
    Query("Image165", kGroup, "Encyclopedia Search", "encyclo", "/meaning-of-", "", kTailUs),
    Query("Image166", kGroup, "TheFreeDictionary", "thefreedictionary", "/", "", kTailUs),
};

}  // namespace

// TableOf takes the count from the array type, so adding or removing a row needs no count changed
// anywhere.
EntryTable EncyclopediaRows() {
    return TableOf(kRows);
}

}  // namespace selvane::services
