#include "scope/view/OutputFormats.h"

#include <gtest/gtest.h>

#include <string>

namespace wavetrak {
namespace {

struct PictureCase {
    const char* name;
    int filter;
    PictureFormat expected;
};

// The copy's scale is 3 throughout, so a case shows which scale it took.
TEST(OutputFormats, PictureBySuffixThenFilter) {
    const PictureCase cases[] = {
        {"shot.png", 1, {false, 2}},         // the filter's scale
        {"shot", 2, {false, 4}},             // no suffix: the filter
        {"shot", 3, {true, 3}},              // SVG filter: the copy's scale
        {"shot.svg", 0, {true, 1}},          // the suffix over a PNG filter, at its scale
        {"shot.SVG", 2, {true, 4}},          // either case
        {"shot.Png", 3, {false, 3}},         // a PNG under the SVG filter keeps the copy's scale
        {"shot.txt", 3, {true, 3}},          // another suffix: the filter
        {"shot.\xC5\xBFvg", 0, {false, 1}},  // a long s is no "s"
        {"shot.\xC5\xBFvg", 3, {true, 3}},
        {"shot", -1, {false, 1}},  // no filter, or one outside the list: the first
        {"shot", 7, {false, 1}},
        {"", 3, {true, 3}},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(ChoosePictureFormat(c.name, c.filter, 3), c.expected)
            << c.name << " filter " << c.filter;
    }
}

struct ExportCase {
    const char* name;
    int filter;
    ExportFormat expected;
};

TEST(OutputFormats, ExportBySuffixThenFilter) {
    const ExportCase cases[] = {
        {"data.csv", 0, ExportFormat::Csv},
        {"data", 0, ExportFormat::Csv},
        {"data", 1, ExportFormat::SigrokSession},
        {"data.sr", 0, ExportFormat::SigrokSession},
        {"data.SR", 0, ExportFormat::SigrokSession},
        {"data.CSV", 1, ExportFormat::Csv},
        {"data.txt", 1, ExportFormat::SigrokSession},
        {"data.\xC5\xBFr", 0, ExportFormat::Csv},
        {"data", 5, ExportFormat::Csv},
        {"data", -1, ExportFormat::Csv},
    };
    for (const ExportCase& c : cases) {
        EXPECT_EQ(ChooseExportFormat(c.name, c.filter), c.expected)
            << c.name << " filter " << c.filter;
    }
}

TEST(OutputFormats, SuffixComparesAsciiLettersOnly) {
    EXPECT_TRUE(EndsWithAsciiNoCase("A.SvG", ".svg"));
    EXPECT_TRUE(EndsWithAsciiNoCase(".sr", ".sr"));
    EXPECT_FALSE(EndsWithAsciiNoCase("sr", ".sr"));
    EXPECT_FALSE(EndsWithAsciiNoCase("a.s\xC3\x80", ".s\xC3\xA0"));  // not ASCII: exact bytes
    EXPECT_FALSE(EndsWithAsciiNoCase("a.s[", ".s{"));                // only letters fold
}

}  // namespace
}  // namespace wavetrak
