/*
 * Keeps the texts in the order they came instead of showing boxes, so a test can compare them
 * afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "link/UserMessages.h"

struct RecordingMessages : wavetrak::UserMessages {
    std::vector<std::string> errors;
    std::vector<std::string> informations;
    void ShowError(std::string_view text) override { errors.emplace_back(text); }
    void ShowInformation(std::string_view text) override { informations.emplace_back(text); }
};
