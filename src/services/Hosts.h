#pragma once
// The configuration of every base address: a host key names the scheme and host of one outside
// service. Templates never hold a host; a "{key}" inside a template stands for another entry of this
// table (a site domain of a Google site search, the Baidu page inside Google's page translation).
#include <string>

namespace selvane::services {

// "https://www.google.com" for "google"; "" for an unknown key.
std::string HostAddress(const std::string& key);

// The template with every "{key}" replaced by HostAddress(key).
std::string ExpandTemplate(const std::string& path);

// How many addresses inside the outer one the text after the template stands in: one for each "{key}"
// that stands for a whole address (scheme and host; a bare site domain is no address). Each is a parameter
// value that the service before it decodes once.
int NestedAddresses(const std::string& path);

}  // namespace selvane::services
