#include "services/Hosts.h"

namespace selvane::services {
namespace {

struct HostRow {
    const char* key;
    const char* address;
};

// The real public host of each service today. Where a service is named only by its kind, the site
// chosen is noted; its paths match the row's template.
constexpr HostRow kHosts[] = {
    // Google search, its country hosts, books and translation.
    {"google", "https://www.google.com"},
    {"google.de", "https://www.google.de"},
    {"google.uk", "https://www.google.co.uk"},
    {"google.ph", "https://www.google.com.ph"},  // Google Books search on the Philippine host
    {"translate.google", "https://translate.google.com"},
    // Search engines and video.
    {"duckduckgo", "https://duckduckgo.com"},
    {"bing", "https://www.bing.com"},  // web, video and image search, and Bing Translator
    {"yahoo", "https://search.yahoo.com"},
    {"dogpile", "https://www.dogpile.com"},
    {"swisscows", "https://swisscows.com"},
    {"yandex", "https://yandex.com"},
    {"yandex.video", "https://yandex.ru"},
    {"startpage", "https://www.startpage.com"},
    {"baidu", "https://www.baidu.com"},
    {"youtube", "https://www.youtube.com"},
    {"vimeo", "https://vimeo.com"},
    // Meta-search engines.
    {"metacrawler", "https://www.metacrawler.com"},
    {"entireweb", "https://www.entireweb.com"},
    {"yippy", "https://www.yippy.com"},
    {"searchencrypt", "https://www.searchencrypt.com"},
    {"etools", "https://www.etools.ch"},
    {"metager", "https://metager.org"},
    {"gibiru", "https://gibiru.com"},
    {"webcrawler", "https://www.webcrawler.com"},
    // Translators and bilingual dictionaries.
    {"deepl", "https://www.deepl.com"},
    {"translate.yandex", "https://translate.yandex.com"},
    {"pons", "https://de.pons.com"},  // the German-language site: German paths and pair names
    {"linguee", "https://www.linguee.com"},
    {"onlinetranslator", "https://www.translate.com"},  // online translator, text in the path after "/au-xx/"
    // Bilingual dictionary: dict.cc, one host per language pair, keyed by the pair code.
    {"dict.enen", "https://enen.dict.cc"},
    {"dict.ende", "https://ende.dict.cc"},
    {"dict.ennl", "https://ennl.dict.cc"},
    {"dict.enfr", "https://enfr.dict.cc"},
    {"dict.enes", "https://enes.dict.cc"},
    {"dict.enit", "https://enit.dict.cc"},
    {"dict.enru", "https://enru.dict.cc"},
    {"dict.encn", "https://encn.dict.cc"},
    // Reference works.
    {"wikipedia", "https://en.wikipedia.org"},
    {"merriam-webster", "https://www.merriam-webster.com"},
    {"reversedictionary", "https://reversedictionary.org"},  // reverse dictionary: "/wordsfor/"
    {"quillbot", "https://quillbot.com"},
    {"relatedwords", "https://relatedwords.org"},  // related words: "/relatedto/"
    {"encyclo", "https://www.encyclo.co.uk"},      // encyclopedia and dictionary: "/meaning-of-"
    {"thefreedictionary", "https://www.thefreedictionary.com"},
    // Social media: the social searcher, and the domains of the Google site searches.
    {"socialsearcher", "https://www.social-searcher.com"},  // social searcher: "/social-buzz/?q5="
    {"domain.facebook", "facebook.com"},
    {"domain.twitter", "x.com"},  // Twitter's domain today
    {"domain.reddit", "reddit.com"},
    // Software download sites (domains of the Google site searches).
    {"domain.cnet", "download.cnet.com"},
    {"domain.softpedia", "softpedia.com"},
    {"domain.softonic", "en.softonic.com"},
    {"domain.informer", "software.informer.com"},
    {"domain.sourceforge", "sourceforge.net"},
    {"domain.tucows", "tucows.com"},
    {"domain.majorgeeks", "majorgeeks.com"},
    {"domain.freewarefiles", "freewarefiles.com"},
    // Word, domain and archive tools.
    {"wiktionary", "https://en.wiktionary.org"},
    {"lexico", "https://www.lexico.com"},
    {"lsikeywords", "https://www.lsikeywords.com"},
    {"webarchive", "https://web.archive.org"},
    {"whois", "https://www.whois.com"},  // WHOIS lookup: "/whois/"
    {"instantdomainsearch", "https://instantdomainsearch.com"},
    {"expireddomains", "https://www.expireddomains.net"},  // expired domains: "/domain-name-search/?q="
    {"elsevier", "https://www.elsevier.com"},
    // Image and GIF sites.
    {"giphy", "https://giphy.com"},
    {"gifer", "https://gifer.com"},
    {"tenor", "https://tenor.com"},
    {"twitter", "https://x.com"},  // Twitter's host today
    {"tumblr", "https://www.tumblr.com"},
    {"deviantart", "https://www.deviantart.com"},
    {"imgur", "https://imgur.com"},
};

}  // namespace

std::string HostAddress(const std::string& key) {
    for (const auto& row : kHosts)
        if (key == row.key) return row.address;
    return "";
}

namespace {

// Calls visit(literal, key) for each "{key}" of the template, with the text before it; key is null for
// the text after the last one.
template <typename Visit>
void ForEachKey(const std::string& path, Visit visit) {
    size_t pos = 0;
    while (pos < path.size()) {
        size_t open = path.find('{', pos);
        size_t close = open == std::string::npos ? open : path.find('}', open);
        if (close == std::string::npos) break;
        const std::string key = path.substr(open + 1, close - open - 1);
        visit(path.substr(pos, open - pos), &key);
        pos = close + 1;
    }
    visit(pos < path.size() ? path.substr(pos) : std::string(), nullptr);
}

}  // namespace

std::string ExpandTemplate(const std::string& path) {
    std::string out;
    ForEachKey(path, [&](const std::string& literal, const std::string* key) {
        out += literal;
        if (key) out += HostAddress(*key);
    });
    return out;
}

int NestedAddresses(const std::string& path) {
    int nested = 0;
    ForEachKey(path, [&](const std::string&, const std::string* key) {
        if (key && HostAddress(*key).find("://") != std::string::npos) ++nested;
    });
    return nested;
}

}  // namespace selvane::services
