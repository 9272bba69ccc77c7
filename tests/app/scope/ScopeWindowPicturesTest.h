#pragma once

#include "ScopeWindowFixture.h"

namespace wavetrak::testing {

// The popup menu's items for other programs: the clipboard, the picture saves and the
// exports, and what they do with files they cannot write.
class ScopeWindowPicturesTest : public ScopeWindowFixture {
    Q_OBJECT

  private slots:
    void copyPictureKeyWorksOnTheScopePageOnly();
    void savePictureAsWritesTheChosenFormat_data();
    void savePictureAsWritesTheChosenFormat();
    void fileDialogsReopenWhereTheyWereLeft();
    void exportWritesCsvOrSession_data();
    void exportWritesCsvOrSession();
    void badTargetKeepsWhatWasThere_data();
    void badTargetKeepsWhatWasThere();
};

}  // namespace wavetrak::testing
