#include <iostream>

#include "CliCommands.h"
#include "CliLinkSession.h"
#include "LoadedWindow.h"
#include "files/DataCommands.h"

namespace wavetrak::cli {
namespace {

constexpr int StepLimitMs = 60000;

struct CaptureArguments {
    LinkArguments link;
    std::string output;
    std::string picture;
};

// Offers each word to TakeLinkOption first, which moves i past any value it takes. The picture
// path is optional, but an empty output path fails the parse.
bool Parse(Arguments args, CaptureArguments& parsed) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string error;
        if (TakeLinkOption(args, i, parsed.link, error)) {
            if (!error.empty()) {
                std::cerr << "wavetrak-cli capture: " << error << '\n';
                return false;
            }
            continue;
        }
        if ((args[i] == "-o" || args[i] == "--picture") && i + 1 < args.size()) {
            (args[i] == "-o" ? parsed.output : parsed.picture) = args[i + 1];
            ++i;
            continue;
        }
        return false;
    }
    return !parsed.output.empty();
}

bool CapturePicture(CliLinkSession& session, CliShell& shell, bool usb) {
    if (usb) return session.CaptureUsbPicture(StepLimitMs) == UsbPictureStatus::Received;
    session.Link().CapturePicture();
    session.RunUntil([&] { return shell.pictureShown || !session.Link().CaptureWaiting(); },
                     StepLimitMs);
    return shell.pictureShown;
}

void PrintMeasurements(const ParameterLabels& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        std::cout << ParameterLabelName(i) << ' ' << labels[i] << '\n';
    }
}

}  // namespace

// Runs the setup sequence against the instrument and saves what it reports.
int RunCapture(Arguments args) {
    CaptureArguments parsed;
    if (!Parse(args, parsed)) {
        std::cerr << CaptureUsage;
        return 2;
    }
    CliApplication application;

    CliShell shell(std::cerr);
    shell.SetPicturePath(parsed.picture);
    CliLinkSession session(parsed.link, shell);
    if (!session.Open()) return 1;
    InstrumentLink& link = session.Link();
    link.StartSetupPara(0);
    if (!session.RunUntil([&] { return link.SetupIdle(); }, StepLimitMs)) return 1;
    // A sequence that timed out has shown "Receive time out." and passed no frame on.
    if (!shell.frame) return 1;
    // The frame as a new scope window takes it: loaded, maths computed, measured.
    const ScopeViewModel window = LoadedWindow(*shell.frame);
    if (!parsed.picture.empty() && !CapturePicture(session, shell, parsed.link.usb)) {
        std::cerr << "No screen picture was received.\n";
        return 1;
    }
    PrintMeasurements(window.Parameters());
    // What the window's Save writes: the frame, and its notes beside it.
    const FileStatus status = SaveFrameAndNotes(parsed.output, window.Frame(), window.NotesLines());
    if (!status.ok()) {
        std::cerr << FileErrorMessage(status) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace wavetrak::cli
