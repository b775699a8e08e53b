#pragma once
// The four interface texts outside the dialog kit: the download dialog's titles and OK button,
// and the older language screen's title. They come from data/languages/interface_strings.json,
// compiled in. Each text has its own set of languages; a code outside that set, English
// included, gets the English text. While no language is chosen they follow the device's.
#include <string>
#include <string_view>
#include <vector>

namespace wy::game {

enum class InterfaceText { loading, ok, conn_error, select_lang };

// The language the interface texts are in: the current one, or the device's while it is "XX".
std::string effective_language();

// The text in the given language code (no device fallback here).
const std::string& interface_text(InterfaceText text, std::string_view code);

std::string t_loading();
std::string t_ok();
std::string t_conn_error();
std::string t_select_lang();

// What is wrong with the compiled-in table: every text of every language it must know, the
// English ones, and no language beyond those; empty when it is whole.
std::vector<std::string> validate_interface_strings();

}  // namespace wy::game
