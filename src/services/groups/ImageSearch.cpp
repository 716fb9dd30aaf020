/*
 * Builds the GroupBox28 table of eight picture and GIF search rows, all two-button Query rows with
 * the US language tail, returned through ImageSearchRows().
 */
#include "services/GoogleQuery.h"
#include "services/groups/Groups.h"

namespace selvane::services {
namespace {

using namespace rows;
constexpr char kGroup[] = "GroupBox28";

// The path goes before the selection and the suffix after it: the Twitter row puts "gifs " before
// the text and the Bing row " gifs" after, so a selection "cat" searches "gifs cat" and "cat
// gifs".
constexpr ServiceEntry kRows[] = {
    Query("Image190", kGroup, "Giphy", "giphy", "/search/", "", kTailUs),
    Query("Image191", kGroup, "Gifer", "gifer", "/en/gifs/", "", kTailUs),
    Query("Image192", kGroup, "Tenor", "tenor", "/search/", "", kTailUs),
    Query("Image193", kGroup, "Twitter Gift search", "twitter", "/search?q=gifs ", "", kTailUs),
    Query("Image194", kGroup, "Tumblr", "tumblr", "/search/", "", kTailUs),
    Query("Image195", kGroup, "DevianArt", "deviantart", "/search?q=", "", kTailUs),
    Query("Image196", kGroup,
          "Bing Gifs Search\r\n"
          "note:\r\n"
          "for to showing the Animations in Bing Search Engine,\r\n"
          "you need to enable [AutoGifs] in Settings from your Browser!",
          "bing", "/images/search?q=", " gifs", kTailUs),
    Query("Image197", kGroup, "Imgur", "imgur", "/search?q=", "", kTailUs),
};

}  // namespace

EntryTable ImageSearchRows() {
    return TableOf(kRows);
}

}  // namespace selvane::services
