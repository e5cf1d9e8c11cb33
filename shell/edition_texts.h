#pragma once
// The edition's product names and game counts in texts, and the web and mail links.

#include <string>

// Replaces the first "[Program]", "[Program_sw]", "[GameNum_sw]" and "[GameNum_fw]" of text,
// in that order, by the edition's names and counts.
std::string fnExpandPlaceholders(const std::string& text);

// kind "HTTP" opens a web page (with "http://" put in front when the target has no scheme),
// "EMAIL" a mail address; the kind is compared in upper case. Any other kind shows "Error in
// parameters". True when the desktop opened it.
bool fnOpenURL(const std::string& kind, const std::string& target);

// The addresses behind the web and mail commands, one table for the whole shell.
namespace weblinks {
// The maker's web site root.
inline constexpr const char* kMakerSite = "http://www.quillbee-games.example/";
// The free edition's site and the collection's site, without a trailing "/".
inline constexpr const char* kFreeEditionSite = "http://www.quillbee.example";
inline constexpr const char* kCollectionSite = "http://www.veltrano.example";
// The maker's mailboxes.
inline constexpr const char* kNewsletterMail = "newsletter@quillbee-games.example";
inline constexpr const char* kSupportMail = "support@quillbee-games.example";
inline constexpr const char* kInfoMail = "info@quillbee-games.example";
inline constexpr const char* kSalesMail = "sales@quillbee-games.example";
} // namespace weblinks
