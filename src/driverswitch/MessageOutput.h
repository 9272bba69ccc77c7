#pragma once

#include <string_view>

enum class MessageKind { Information, Error };

// Shows text in a message box titled "WavetrakUSB" and waits for OK when guiAllowed and a
// display can be reached; otherwise writes it to standard error.
void showMessage(int& argc, char** argv, std::string_view text, MessageKind kind, bool guiAllowed);
