# Every service picture a user can reach, pressed with real mouse input while notepad is in front holding
# a selection: once with the left button and once with the right, every alternative row (shown by its ">"
# button) and all eight translation sets. What the browser (the recorder) receives is compared with the
# table below; pictures that paste into their page are also checked for the keys that reach the window in
# front (notepad). Every mismatch is reported by picture name at the end.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/services_lib.sh"

S='solar panel'                               # the selection: ASCII with a blank
US='&lr=lang_us&hl=us&num='
general() { echo "$GOOGLE$GOOGLE_QUERY$S${1}100"; }   # the right button's search: options as designed
site() { echo "$GOOGLE$GOOGLE_QUERY""site:$1 $S&lr=lang_us&hl=us&num=100"; }

# Picture | left button | right button; each picture is pressed where tests/e2e/window_places.sh places
# it. A line with a ">" button's name alone clicks it, swapping the row that follows into view. "same" =
# the one-click picture runs its own search for both buttons. An address ending in " +keys"
# is a page the picture pastes into; notepad must then hold the text after it.
ROWS=$(cat <<EOF
Image2|$GOOGLE$GOOGLE_QUERY$S&lr=lang_us&hl=us&num=100|$TRANSLATE/#auto/en/$S
Image3|$GOOGLE$GOOGLE_QUERY$S&lr=lang_nl&hl=nl&num=100|$TRANSLATE/#auto/nl/$S
Image4|$GOOGLE_DE$GOOGLE_QUERY$S&lr=lang_de&hl=de&num=100|$TRANSLATE/#auto/de/$S
Image5|$GOOGLE$GOOGLE_QUERY$S&lr=lang_fr&hl=fr&num=100|$TRANSLATE/#auto/fr/$S
Image7|$GOOGLE$GOOGLE_QUERY$S&lr=lang_it&hl=it&num=100|$TRANSLATE/#auto/it/$S
Image8|$GOOGLE$GOOGLE_QUERY$S&lr=lang_es&hl=es&num=100|$TRANSLATE/#auto/es/$S
Image9|$GOOGLE$GOOGLE_QUERY$S&lr=lang_ru&hl=ru&num=100|$TRANSLATE/#auto/ru/$S
Image10|$GOOGLE$GOOGLE_QUERY$S&lr=lang_zh-CN&hl=zh-CN&num=100|$TRANSLATE/#auto/zh-CN/$S
Image149|https://duckduckgo.com/?q=$S|$(general "$US")
Image14|$BING/search?q=$S|same
Image15|https://search.yahoo.com/search;?p=$S|same
Image16|https://www.dogpile.com/ +keys $S\t\t\t\t$S\r\n|same
Image17|https://swisscows.com/?query=$S|same
Image18|https://yandex.com/search/?&text=$S|same
Image19|https://www.startpage.com/ +keys $S$S\r\n|same
Image148|$TRANSLATE/translate?hl=en&sl=zh-CN&u=https://www.baidu.com/s?wd=$S|$(general "$US")
Image20|https://www.youtube.com/results?search_query=$S|same
Image21|https://vimeo.com/search?q=$S|same
Image156|$BING/videos/search?q=$S|$(general "$US")
Image157|https://yandex.ru/video/search?text=$S&where=all|$(general "$US")
Image169|$(site facebook.com)|$(general "$US")
Image170|$(site x.com)|$(general "$US")
Image171|$(site reddit.com)|$(general "$US")
Image172|https://www.social-searcher.com/social-buzz/?q5=$S|$(general "$US")
Image150|https://www.metacrawler.com/serp?q=$S|$(general "$US")
Image151|https://www.entireweb.com/web?q=$S|$(general "$US")
Image152|https://www.yippy.com/search?query=$S|$(general "$US")
Image153|https://www.searchencrypt.com/search?eq=$S|$(general "$US")
Image154|https://www.etools.ch/searchSubmit.do?query=$S&country=web&language=all|$(general "$US")
Image155|https://metager.org/meta/meta.ger3?eingabe=$S|$(general "$US")
Image158|https://gibiru.com/results.html?q=$S|$(general "$US")
Image159|https://www.webcrawler.com/serp?q=$S|$(general "$US")
Image13|https://en.wikipedia.org/wiki/$S|same
Image160|https://www.merriam-webster.com/dictionary/$S|$(general "$US")
Image161|https://reversedictionary.org/wordsfor/$S|$(general "$US")
Image162|https://quillbot.com/ +keys $S$S\r\n|$(general "$US")
Image163|$GOOGLE_PH/search?tbm=bks&q=$S&num=100|$(general "$US")
Image164|https://relatedwords.org/relatedto/$S|$(general "$US")
Image165|https://www.encyclo.co.uk/meaning-of-$S|$(general "$US")
Image166|https://www.thefreedictionary.com/$S|$(general "$US")
Image173|$(site download.cnet.com)|$(general "$US")
Image174|$(site softpedia.com)|$(general "$US")
Image175|$(site en.softonic.com)|$(general "$US")
Image176|$(site software.informer.com)|$(general "$US")
Image177|$(site sourceforge.net)|$(general "$US")
Image178|$(site tucows.com)|$(general "$US")
Image179|$(site majorgeeks.com)|$(general "$US")
Image180|$(site freewarefiles.com)|$(general "$US")
Button10
Image182|https://en.wiktionary.org/w/index.php?search=$S|$(general "$US")
Image183|https://www.lexico.com/search?filter=dictionary&query=$S|$(general "$US")
Image184|https://www.lsikeywords.com/results?search-term=$S|$(general "$US")
Image185|https://web.archive.org/web/*/$S|$(general "$US")
Image186|https://www.whois.com/whois/$S|$(general "$US")
Image187|https://instantdomainsearch.com/#search=$S|$(general "$US")
Image188|https://www.expireddomains.net/domain-name-search/?q=$S&searchinit=1|$(general "$US")
Image189|https://www.elsevier.com/search-results?query=$S|$(general "$US")
Button11
Image190|https://giphy.com/search/$S|$(general "$US")
Image191|https://gifer.com/en/gifs/$S|$(general "$US")
Image192|https://tenor.com/search/$S|$(general "$US")
Image193|https://x.com/search?q=gifs $S|$(general "$US")
Image194|https://www.tumblr.com/search/$S|$(general "$US")
Image195|https://www.deviantart.com/search?q=$S|$(general "$US")
Image196|$BING/images/search?q=$S gifs|$(general "$US")
Image197|https://imgur.com/search?q=$S|$(general "$US")
EOF
)

# The eight translation sets: button caption | first picture | Google Translate target | DeepL pair |
# Yandex code | PONS pair | Linguee pair and search part | online translator code | dictionary pair | tail.
SETS=$(cat <<'EOF'
English|84|en|en/en|en|deutsch-englisch|english-english/search?source=auto&query=|en|enen|us
Germany|92|de|en/de|de|niederl%C3%A4ndisch-deutsch|english-german/search?source=auto&query=|de|ende|de
Dutch|100|nl|en/nl|nl|niederl%C3%A4ndisch-deutsch|english-dutch/search?query=|nl|ennl|nl
French|108|fr|en/fr|fr|englisch-franz%C3%B6sisch|english-french/search?query=|fr|enfr|fr
Spanish|116|es|en/es|es|englisch-spanisch|english-spanish/search?query=|es|enes|es
Italiaans|124|it|en/it|it|englisch-italienisch|english-italian/search?query=|it|enit|it
Rusian|132|ru|en/ru|ru|englisch-russisch|english-russian/search?query=|ru|enru|ru
China|140|zh-CN||zh|englisch-chinesisch|english-chinese/search?query=|zh|encn|zh-CN
EOF
)

PRESSES=0
# Presses one picture with one button and checks the address and, for a paste picture, notepad's text.
check_press() {
  local name=$1 place=$2 button=$3 expected=$4 keys=
  if [[ $expected == *" +keys "* ]]; then keys=${expected#* +keys }; expected=${expected%% +keys *}; fi
  PRESSES=$((PRESSES + 1))
  expect_address "$place" "$button" "$expected" "$name" || { [ -z "$keys" ] || notepad_reset "$S"; return 0; }
  [ -n "$keys" ] || return 0
  expect_typed "$keys" "$S" "$name $button"
  # The paste left Selvane owning the clipboard; a copy in notepad then has to notify Selvane's window,
  # whose thread may be in a pause of the next action (test_clipboard_owner.sh). Hand the clipboard to
  # a program that has ended, with a text that only a working copy replaces.
  clipboard_put 'stale clipboard'
}

notepad_start "$S"
clipboard_put 'stale clipboard'  # only a real Ctrl+C puts the selection there
start_in_front_of_notepad
opened_before=$(recorder_count)
expect_reg "$PRODUCT_KEY\\Selvane" SearchResults dword:100
expect_reg "$PRODUCT_KEY\\Selvane" Time sz:all

start=$SECONDS
while IFS="|" read -r -u 3 name leftAddress rightAddress; do
  case $name in
    Button*) click_option "$(place "$name")"; continue ;;
  esac
  place=$(place "$name")
  [ "$rightAddress" != same ] || rightAddress=$leftAddress
  check_press "$name" "$place" left "$leftAddress"
  check_press "$name" "$place" right "$rightAddress"
done 3<<<"$ROWS"
note "rows: $PRESSES presses in $((SECONDS - start)) s"

slot_names=(DeepL "Google Translate" "Bing Translator" "Yandex Translate" PONS Linguee "online translator" dictionary)
while IFS="|" read -r -u 3 caption first target deepl yandex pons linguee online dict code; do
  [ "$caption" == English ] || click_option "$(language_button "$caption")"
  deeplAddress="$DEEPL/translator#$deepl/$S"
  [ -n "$deepl" ] || deeplAddress="$TRANSLATE/#auto/$target/$S"   # the zh-CN set has no DeepL pair
  addresses=(
    "$deeplAddress"
    "$TRANSLATE/#auto/$target/$S"
    "$BING/translator +keys $S$S\r\n"
    "https://translate.yandex.com/?lang=en-$yandex&text=$S"
    "https://de.pons.com/%C3%BCbersetzung/$pons/$S?bidir=1"
    "https://www.linguee.com/$linguee$S"
    "https://www.translate.com/au-$online/$S"
    "https://$dict.dict.cc/?s=$S"
  )
  for slot in 1 2 3 4 5 6 7 8; do
    name="Image$((first + slot - 1)) ($caption ${slot_names[slot - 1]})"
    place=$(place "Image$((first + slot - 1))")
    check_press "$name" "$place" left "${addresses[slot - 1]}"
    check_press "$name" "$place" right "$(general "&lr=lang_$code&hl=$code&num=")"
  done
done 3<<<"$SETS"
note "all: $PRESSES presses in $((SECONDS - start)) s"

report_mismatches
expect_eq "$(($(recorder_count) - opened_before))" "$PRESSES" "addresses opened, one per press"
echo "service sweep: all checks passed"
