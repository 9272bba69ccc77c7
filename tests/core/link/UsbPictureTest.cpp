/*
 * Takes a picture over USB through the whole link, from the request sent to the file written. The
 * fixture opens and selects the USB device; a test then starts the transfer, scripts the reads the
 * device will deliver and steps the link while the clock moves. Data arrives between an STX and an
 * ETX byte, and silence marks its end. Failures are checked for the file left unwritten or the
 * device time-outs put back.
 */
#include <gtest/gtest.h>

#include "LinkHarness.h"

namespace wavetrak::testing {
namespace {

// 251 is prime, so the pattern runs through all values from 0 to 250 before it repeats. A lost or
// shifted byte shows up, and the values of STX and ETX also occur inside the picture, where they
// must be kept.
std::string PictureBytesInOrder(std::size_t n) {
    std::string picture(n, '\0');
    for (std::size_t i = 0; i < n; ++i) picture[i] = static_cast<char>((i * 7) % 251);
    return picture;
}

UsbPictureStatus RunTransfer(LinkHarness& h, long millisecondsPerStep = 1) {
    UsbPictureStatus status = UsbPictureStatus::Waiting;
    // The cap of 2000 steps turns a transfer that never ends into a failed expectation, since
    // Waiting is then returned, instead of a hanging test.
    for (int step = 0; step < 2000 && status == UsbPictureStatus::Waiting; ++step) {
        h.Advance(millisecondsPerStep);
        status = h.link.StepUsbPicture();
    }
    return status;
}

class UsbPicture : public ::testing::Test {
  protected:
    UsbPicture() {
        h.link.SetUsbDeviceOpen(true);
        h.link.SetUsbSelected(true);
    }
    LinkHarness h;
};

TEST_F(UsbPicture, TwoReadsGiveThePictureWithoutStxAndEtx) {
    const std::string picture = PictureBytesInOrder(PictureBytes);
    // The two framing bytes count in the received total of 9664 but not in the picture, which is
    // 9662 bytes long.
    const std::string transfer = "\x02" + picture + "\x03";
    h.link.StartUsbPicture();
    EXPECT_EQ(h.output.usb, std::vector<std::string>{Message("016600040000"
                                                             "0170")});
    h.usb.reads = {transfer.substr(0, 5000), transfer.substr(5000)};
    ASSERT_EQ(transfer.size() - 5000, 4664u);
    EXPECT_EQ(RunTransfer(h), UsbPictureStatus::Received);
    ASSERT_EQ(h.pictureFile.written.size(), 1u);
    EXPECT_EQ(h.pictureFile.written[0], picture);
    EXPECT_EQ(h.link.PictureLength(), PictureBytes);
    EXPECT_EQ(h.status.rxTotal, "(9664)");
    // The device time-outs are raised to 500 for the transfer and set to 6 again at its end.
    EXPECT_EQ(h.usb.timeouts, (std::vector<std::pair<int, int>>{{500, 500}, {6, 6}}));
    EXPECT_TRUE(h.link.ReplyReceived());
    EXPECT_TRUE(h.messages.errors.empty());
}

// A read takes what the device has queued and never waits for more: the end of the
// picture is the silence the reply time-out measures.
TEST_F(UsbPicture, ReadsWhatIsQueuedAndTheSilenceEndsTheTransfer) {
    const std::string transfer = "\x02" + PictureBytesInOrder(PictureBytes) + "\x03";
    h.link.StartUsbPicture();
    h.usb.reads = {transfer.substr(0, 5000), transfer.substr(5000)};
    UsbPictureStatus status = UsbPictureStatus::Waiting;
    long lastBytes = 0;
    // The clock limit keeps the loop finite should the silence not be noticed.
    while (status == UsbPictureStatus::Waiting && h.now < 5000) {
        h.Advance(1);
        const std::size_t left = h.usb.reads.size();
        status = h.link.StepUsbPicture();
        // A shorter script means this step did a read, so lastBytes ends as the time of the final
        // read.
        if (h.usb.reads.size() != left) lastBytes = h.now;
    }
    EXPECT_EQ(status, UsbPictureStatus::Received);
    EXPECT_EQ(h.usb.readSizes, (std::vector<std::size_t>{5000, 4664}));
    EXPECT_GE(h.now - lastBytes, InstrumentLink::ReplyTimeoutMs);
    EXPECT_TRUE(h.messages.errors.empty());
    ASSERT_EQ(h.pictureFile.written.size(), 1u);
    EXPECT_EQ(h.pictureFile.written[0].size(), PictureBytes);
}

TEST_F(UsbPicture, SlowTransferIsNotTakenForALoss) {
    const std::string transfer = "\x02" + PictureBytesInOrder(PictureBytes) + "\x03";
    h.link.StartUsbPicture();
    // 9664 bytes make ten pieces, nine of 1000 and one of 664. At 400 ms a step the transfer lasts
    // far longer than the reply time-out, but no single gap between pieces does.
    for (std::size_t pos = 0; pos < transfer.size(); pos += 1000) {
        h.usb.reads.push_back(transfer.substr(pos, 1000));
    }
    EXPECT_EQ(RunTransfer(h, 400), UsbPictureStatus::Received);
    EXPECT_TRUE(h.messages.errors.empty());
    // The still running time-out declares nothing afterwards.
    h.Advance(2000);
    EXPECT_TRUE(h.messages.errors.empty());
}

TEST_F(UsbPicture, DeviceLostBeforeTheFirstByteFails) {
    h.usb.present = false;
    h.link.StartUsbPicture();
    EXPECT_EQ(RunTransfer(h), UsbPictureStatus::Failed);
    EXPECT_TRUE(h.pictureFile.written.empty());
    // The failure path must restore the short time-outs too, or later reads would run with the
    // long ones.
    EXPECT_EQ(h.usb.timeouts.back(), std::make_pair(6, 6));
}

TEST_F(UsbPicture, SilenceFailsAfterTheTimeoutMessage) {
    h.link.StartUsbPicture();
    EXPECT_EQ(RunTransfer(h, 10), UsbPictureStatus::Failed);
    EXPECT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
    EXPECT_TRUE(h.pictureFile.written.empty());
}

TEST_F(UsbPicture, OversizedTransferStaysInsideThePictureBuffer) {
    h.link.StartUsbPicture();
    // 65536 bytes arrive in two reads; the file and the reported length both stop at the buffer
    // size.
    h.usb.reads = {std::string(32768, 'a'), std::string(32768, 'b')};
    EXPECT_EQ(RunTransfer(h), UsbPictureStatus::Received);
    ASSERT_EQ(h.pictureFile.written.size(), 1u);
    EXPECT_EQ(h.pictureFile.written[0].size(), PictureBufferSize);
    EXPECT_EQ(h.link.PictureLength(), PictureBufferSize);
}

TEST_F(UsbPicture, EndlessStreamEndsOnceTheBufferIsFull) {
    h.link.StartUsbPicture();
    // A million bytes are queued, so the length can only stay at the buffer size if the surplus is
    // dropped.
    h.usb.reads.assign(1000, std::string(1000, 'x'));
    EXPECT_EQ(RunTransfer(h), UsbPictureStatus::Received);
    EXPECT_EQ(h.link.PictureLength(), PictureBufferSize);
    EXPECT_EQ(h.usb.timeouts.back(), std::make_pair(6, 6));
}

// The event loop may be slow to step the transfer: the time-out then finds bytes still
// queued, and the picture goes on instead of leaving them to the receive routine.
TEST_F(UsbPicture, TheSilenceEndsThePictureOnlyWithTheQueueEmpty) {
    const std::string picture = PictureBytesInOrder(PictureBytes);
    const std::string transfer = "\x02" + picture + "\x03";
    h.link.StartUsbPicture();
    h.usb.reads = {transfer.substr(0, 5000), transfer.substr(5000)};
    ASSERT_EQ(h.link.StepUsbPicture(), UsbPictureStatus::Waiting);  // the first byte
    ASSERT_EQ(h.link.StepUsbPicture(), UsbPictureStatus::Waiting);  // the first 5000
    h.Advance(InstrumentLink::ReplyTimeoutMs * 3);                  // no step meanwhile
    EXPECT_EQ(RunTransfer(h), UsbPictureStatus::Received);
    ASSERT_EQ(h.pictureFile.written.size(), 1u);
    EXPECT_EQ(h.pictureFile.written[0], picture);
    EXPECT_TRUE(h.usb.reads.empty());
    EXPECT_TRUE(h.messages.errors.empty());
}

TEST_F(UsbPicture, FileErrorFailsTheCapture) {
    // The bytes all arrive here; the capture fails at the writing step, and the time-outs are
    // still restored.
    h.pictureFile.writable = false;
    h.link.StartUsbPicture();
    h.usb.reads = {"\x02" + PictureBytesInOrder(PictureBytes) + "\x03"};
    EXPECT_EQ(RunTransfer(h), UsbPictureStatus::Failed);
    EXPECT_EQ(h.usb.timeouts.back(), std::make_pair(6, 6));
}

}  // namespace
}  // namespace wavetrak::testing
