/*
 * Steps the USB transfer object directly, with the caller passing in whether a time-out was
 * declared, so no link or clock takes part. The order of calls is Start, waiting for the first
 * byte, reading what is queued until nothing comes, taking the picture and finishing. Start
 * lengthens the device time-outs; Finish or a failed first wait shortens them again.
 */
#include <gtest/gtest.h>

#include "LinkHarness.h"
#include "link/UsbPictureTransfer.h"

namespace wavetrak::testing {
namespace {

using Phase = UsbPictureTransfer::Phase;
using Read = UsbPictureTransfer::Read;

// The transfer is built from the other two members, so they have to be declared before it.
struct Transfer {
    ScriptedUsb usb;
    PictureBuffer picture{};
    UsbPictureTransfer transfer{usb, picture};
};

TEST(UsbPictureTransfer, TakesWhatIsQueuedWithoutStxAndEtx) {
    Transfer t;
    t.transfer.Start();
    EXPECT_EQ(t.transfer.CurrentPhase(), Phase::WaitFirstByte);
    EXPECT_EQ(t.transfer.WaitForFirstByte(false), UsbPictureTransfer::FirstByte::Waiting);
    t.usb.reads = {
        "\x02"
        "abc",
        "def\x03"};
    EXPECT_EQ(t.transfer.WaitForFirstByte(false), UsbPictureTransfer::FirstByte::Arrived);
    EXPECT_EQ(t.transfer.CurrentPhase(), Phase::Reading);
    EXPECT_EQ(t.transfer.ReadQueued(), Read::Bytes);
    EXPECT_EQ(t.transfer.ReadQueued(), Read::Bytes);
    EXPECT_EQ(t.transfer.ReadQueued(), Read::Waiting);  // nothing queued: no read at all
    // Both reads ask for four bytes, the full size of each scripted piece: waiting for the first
    // byte only notices it and leaves it queued.
    EXPECT_EQ(t.usb.readSizes, (std::vector<std::size_t>{4, 4}));
    EXPECT_EQ(t.transfer.Total(), 8u);
    const auto picture = t.transfer.TakePicture();
    EXPECT_EQ(std::string(picture.begin(), picture.end()), "abcdef");
    EXPECT_EQ(t.transfer.PictureLength(), 6);
    t.transfer.Finish();
    EXPECT_EQ(t.transfer.CurrentPhase(), Phase::Idle);
    EXPECT_EQ(t.usb.timeouts, (std::vector<std::pair<int, int>>{{500, 500}, {6, 6}}));
    EXPECT_FALSE(t.transfer.Failed());
}

TEST(UsbPictureTransfer, NoFirstByteFailsWhenTheDeviceGoesOrATimeoutIsDeclared) {
    for (const bool deviceGone : {true, false}) {
        SCOPED_TRACE(deviceGone);
        Transfer t;
        // One round has the device absent and no time-out, the other a present device and a
        // declared time-out, so each cause is tested alone.
        t.usb.present = !deviceGone;
        t.transfer.Start();
        EXPECT_EQ(t.transfer.WaitForFirstByte(!deviceGone), UsbPictureTransfer::FirstByte::Failed);
        EXPECT_TRUE(t.transfer.Failed());
        EXPECT_EQ(t.usb.timeouts.back(), std::make_pair(6, 6));
    }
}

// Bytes past the full buffer are read and dropped until the device stops, so none is
// left queued; only a device that never stops ends the transfer by itself.
TEST(UsbPictureTransfer, BytesPastTheBufferAreDrainedAndAnEndlessStreamEndsIt) {
    struct Case {
        int reads;
        Read last;
        int readsDone;
    };
    // Twenty pieces take 20 reads plus one that finds the queue empty, hence 21. With 2000 pieces
    // the transfer ends itself at read 1049, while the script still has data.
    for (const Case c : {Case{20, Read::Waiting, 21}, Case{2000, Read::Ended, 1049}}) {
        SCOPED_TRACE(c.reads);
        Transfer t;
        t.transfer.Start();
        t.usb.reads.assign(static_cast<std::size_t>(c.reads), std::string(1000, 'x'));
        t.transfer.WaitForFirstByte(false);
        Read read = Read::Bytes;
        int reads = 0;
        while (read == Read::Bytes && reads < 5000) {
            read = t.transfer.ReadQueued();
            ++reads;
        }
        EXPECT_EQ(read, c.last);
        EXPECT_EQ(reads, c.readsDone);
        EXPECT_EQ(t.transfer.TakePicture().size(), PictureBufferSize);
    }
}

}  // namespace
}  // namespace wavetrak::testing
