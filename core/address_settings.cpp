/*
 * Turns the JSON text of the address settings into an AddressSettings, or into a list of faults. A
 * Checker goes through the whole document and appends each fault to the caller's list, so one run
 * reports many of them. Values are stored even when a check fails; what keeps a half-valid result
 * from the caller is the comparison of the list's size at the end of the parse.
 */
#include "core/address_settings.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/json_depth.hpp"
#include "runtime/web_address.hpp"

namespace selvora {

namespace {

using nlohmann::json;

// Collects the faults of one file, each naming the place.
struct Checker {
  std::vector<std::string>& errors;
  void fail(const std::string& where, const std::string& what) {
    errors.push_back(std::string(kAddressSettingsFile) + ": " + where + ": " + what);
  }
  // Returns "" once the fault is recorded, so callers test for empty before their format checks
  // and a missing key gives one message, not two.
  std::string text(const json& j, const char* key, const std::string& where) {
    // The order matters: a const json may not be indexed with an absent key, and get would throw
    // on a value that is no string.
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty()) {
      fail(where, std::string("needs \"") + key + "\" as a text");
      return "";
    }
    return j[key].get<std::string>();
  }
  // A path under the host: it starts with "/" and, for a page folder, ends with "/".
  std::string path(const json& j, const char* key, const std::string& where, bool folder) {
    std::string p = text(j, key, where);
    // A lone "/" passes as a folder, being both its first and its last character.
    if (!p.empty() && (p.front() != '/' || (folder && p.back() != '/')))
      fail(where, std::string("\"") + key + "\" must be a path " +
                      (folder ? "starting and ending with \"/\"" : "starting with \"/\""));
    return p;
  }
  std::string link(const json& j, const char* key) {
    std::string l = text(j, key, "links");
    if (!l.empty() && (l.rfind("https://", 0) != 0 || !is_web_address(l)))
      fail("links", std::string("\"") + key + "\" must be an https:// address with a host");
    return l;
  }
};

// Lower case only; a scheme, port or path is refused because ":" and "/" are outside the set.
bool host_name(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
  });
}

bool language_code(const std::string& s) {
  return s.size() == 2 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool slug(const std::string& s) {
  // Control characters sort below the space and are refused with it. An empty slug passes here, as
  // text() has already reported it.
  return std::none_of(s.begin(), s.end(), [](char c) { return c == '/' || c <= ' '; });
}

void read_pages(Checker& c, const json& rows, AddressSettings& out) {
  if (!rows.is_array() || rows.empty()) {
    c.fail("pages", "must be a list of language rows");
    return;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const json& row = rows[i];
    const std::string where = "pages[" + std::to_string(i) + "]";
    if (!row.is_object()) {
      c.fail(where, "must be an object");
      continue;
    }
    LanguagePages pages;
    const std::string prefix = c.path(row, "credits", where, true);
    const std::string name = c.text(row, "slug", where);
    if (!name.empty() && !slug(name)) c.fail(where, "\"slug\" must be one path part, no \"/\"");
    // With credits "/a/" and slug "b" this gives "/a/b/".
    pages.credits = prefix + name + "/";
    pages.moreapps = c.path(row, "moreapps", where, true);
    const json* codes = row.contains("languages") ? &row["languages"] : nullptr;
    if (!codes || !codes->is_array() || codes->empty()) {
      c.fail(where, "needs \"languages\", a list of two-letter codes");
      continue;
    }
    for (const json& code : *codes) {
      const std::string s = code.is_string() ? code.get<std::string>() : code.dump();
      if (!code.is_string() || !language_code(s))
        c.fail(where, "language " + s + " is not a two-letter code");
      else if (!out.pages.emplace(s, pages).second)
        c.fail(where, "language " + s + " has a row already");
    }
  }
  if (!out.pages.count("en")) c.fail("pages", "needs a row for \"en\", the fallback language");
}

}  // namespace

std::optional<AddressSettings> parse_address_settings(const std::string& text,
                                                      std::vector<std::string>& errors) {
  // The list may already hold messages from elsewhere, so only growth past this size counts as
  // failure.
  const size_t before = errors.size();
  Checker c{errors};
  // Depth is tested before the parser sees the text. Passing false turns off exceptions, so
  // malformed text also comes back as a discarded value and both cases share one message.
  const json j =
      nests_deeper_than(text) ? json(json::value_t::discarded) : json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    c.fail("top level",
           "malformed JSON, or nested deeper than " + std::to_string(kMostJsonDepth) + " levels");
    return std::nullopt;
  }
  if (!j.is_object()) {
    c.fail("top level", "must be an object");
    return std::nullopt;
  }
  AddressSettings out;
  out.host = c.text(j, "host", "top level");
  if (!out.host.empty() && !host_name(out.host))
    c.fail("top level", "\"host\" must be a bare host name such as www.zobbolo.example");
  out.exit_path = c.path(j, "exit", "top level", false);
  // Absent pages become null, which read_pages reports as not being a list.
  read_pages(c, j.contains("pages") ? j["pages"] : json(), out);
  // Absent links become an empty object, so each missing link is reported by its key.
  const json links = j.contains("links") ? j["links"] : json::object();
  if (!links.is_object()) c.fail("links", "must be an object");
  if (links.is_object()) {
    out.store_developer_page = c.link(links, "store_developer_page");
    out.store_short_link = c.link(links, "store_short_link");
    out.android_store_search = c.link(links, "android_store_search");
    out.site = c.link(links, "site");
  }
  if (errors.size() != before) return std::nullopt;
  return out;
}

std::optional<AddressSettings> read_address_settings(const std::string& content_dir,
                                                     std::vector<std::string>& errors) {
  std::ifstream in(std::filesystem::path(content_dir) / kAddressSettingsFile, std::ios::binary);
  if (!in) {
    errors.push_back(std::string(kAddressSettingsFile) + ": not found");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse_address_settings(text.str(), errors);
}

}  // namespace selvora
