/*
 * Turns the argument list into either a filled AppOptions or an error text in one pass. It prints
 * nothing and ends nothing, so what follows a refusal, --help or --version is left to the caller.
 */
#include "AppOptions.h"

namespace wavetrak {

ParsedAppOptions ParseAppOptions(const QStringList& arguments) {
    AppOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // An option that wants a value but stands last matches no branch below: a closing "--scpi"
        // is reported as an unknown option.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--demo")) {
            options.demo = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--version")) {
            options.version = true;
        } else if (argument == QLatin1String("--data-dir") && hasValue) {
            options.dataDir = arguments[++i];
        } else if (argument == QLatin1String("--screenshot") && hasValue) {
            options.screenshot = arguments[++i];
        } else if (argument == QLatin1String("--quit-after") && hasValue) {
            bool ok = false;
            options.quitAfterSeconds = arguments[++i].toInt(&ok);
            // ok is false for text that is not wholly a number, such as "6s". Refusing 0 here also
            // lets 0 mean "not given" after the loop.
            if (!ok || options.quitAfterSeconds <= 0 || options.quitAfterSeconds > 86400)
                return {std::nullopt, QStringLiteral("--quit-after wants 1 to 86400 seconds")};
        } else if (argument == QLatin1String("--scpi") && hasValue) {
            bool ok = false;
            options.scpiPort = arguments[++i].toInt(&ok);
            if (!ok || options.scpiPort <= 0 || options.scpiPort > 65535)
                return {std::nullopt, QStringLiteral("--scpi wants a port from 1 to 65535")};
        } else {
            return {std::nullopt, QStringLiteral("unknown option %1").arg(argument)};
        }
    }
    // Done after the loop so the order of the options does not matter: --screenshot alone ends
    // after 6 s, with --quit-after 20 after 20 s.
    if (!options.screenshot.isEmpty() && options.quitAfterSeconds == 0)
        options.quitAfterSeconds = 6;
    return {options, {}};
}

}  // namespace wavetrak
