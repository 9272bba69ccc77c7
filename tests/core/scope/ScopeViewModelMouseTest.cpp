/*
 * Checks how a mouse press finds a marker or cursor and what the drag that follows does to
 * ScopeViewModel. HitMarker and HitCursor are tested on hand-made state first; the model tests
 * then go through PressMouse, MoveMouse and ReleaseMouse in that order, since a move or release
 * acts on the drag that the press began. The returned update tells the window what to redraw and,
 * when a marker is released, which command to send. Cursor drags change the readouts and send
 * nothing.
 */
#include <gtest/gtest.h>

#include "scope/maths/ChannelMaths.h"
#include "scope/render/ScreenGeometry.h"
#include "scope/view/ScopeHitTest.h"
#include "scope/view/ScopeViewModel.h"

#include "scope/ModelDate.h"

namespace wavetrak {
namespace {

// A window at 1 ms/div with the channels at 175 and 275 (rows 70 and 190), the trigger
// level at 225 (row 130) and the trigger position at 100 (column 125).
ScopeViewModel Window(std::uint8_t cursorType = CursorNone) {
    // The frame is loaded before the cursor type is chosen, so the cursor readouts are built on
    // the 1 ms/div time base. The model is returned by value, and a caller's changes stay in its
    // own window.
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 17;
    frame.HorzPos = 100;
    model.LoadFrame(frame);
    model.SelectCursorType(cursorType);
    return model;
}

TEST(ScopeHitTest, LaterMarkerTestsWin) {
    // Built without a model, so the positions are exactly those set here. A level is 1.2 rows with
    // level 125 on row 10, which puts level 300 on row 220.
    ScopeDisplayState display;
    display.TriggerPosition = 0;  // column 12
    display.Ch1Position = 125;    // row 10
    display.Ch2Position = 300;
    display.MathPosition = 300;
    // Trigger position and CH1 marker both hit: CH1 wins.
    EXPECT_EQ(HitMarker(display, 12, 8), DragCh1);
    EXPECT_EQ(HitMarker(display, 15, 3), DragTriggerPosition);  // CH1 is 7 rows away
    EXPECT_EQ(HitMarker(display, 18, 10), std::nullopt);        // CH1 tested only left of 18
    // CH2 and maths on the same row: maths wins.
    EXPECT_EQ(HitMarker(display, 3, PositionToY(300) + 5), DragMath);
    EXPECT_EQ(HitMarker(display, 3, PositionToY(300) + 6), std::nullopt);
    // The trigger level marker needs x beyond 312 and y within 4 rows.
    display.TriggerLevel = 225;
    // Row 133 is 3 away from the marker's row 130 and hits; row 134 is 4 away and misses.
    EXPECT_EQ(HitMarker(display, 313, 133), DragTriggerLevel);
    EXPECT_EQ(HitMarker(display, 312, 130), std::nullopt);
    EXPECT_EQ(HitMarker(display, 313, 134), std::nullopt);
}

TEST(ScopeHitTest, CursorsByType) {
    CursorState cursors;
    cursors.CursorType = CursorTime;
    cursors.CursorX1 = cursors.CursorX2 = 150;
    // The reach is 2 columns: 152 hits a cursor at 150 and 153 does not.
    EXPECT_EQ(HitCursor(cursors, 152, 0), 1);  // same column: the second wins
    EXPECT_EQ(HitCursor(cursors, 153, 0), std::nullopt);
    cursors.CursorType = CursorVoltage;
    // The rows come from the default state, with the cursors at 50 and 150; rows 48 and 152 are
    // each 2 away.
    EXPECT_EQ(HitCursor(cursors, 0, 48), 0);
    EXPECT_EQ(HitCursor(cursors, 0, 152), 1);
    cursors.CursorType = CursorPair;
    cursors.CursorX1 = 100;
    // A pair cursor needs both coordinates within 2. The next two checks miss by 3 in one
    // direction while the other still fits.
    EXPECT_EQ(HitCursor(cursors, 102, 52), 0);
    EXPECT_EQ(HitCursor(cursors, 103, 50), std::nullopt);
    EXPECT_EQ(HitCursor(cursors, 100, 47), std::nullopt);
    cursors.CursorType = CursorNone;
    EXPECT_EQ(HitCursor(cursors, 100, 50), std::nullopt);
}

TEST(ScopeViewModelMouse, MarkerReleaseSendsItsCommand) {
    struct Case {
        const char* name;
        std::int32_t pressX, pressY, releaseX, releaseY;
        ScopeCommand command;
    };
    // The command's second number is the value released on: row 100 gives 125 + 90 / 1.2 = 200.
    // Levels are held to 125..325, so rows 5000 and -5000 still send a value at the end of the
    // range. A channel marker follows the row alone, which is why column -20 does no harm.
    const Case cases[] = {
        {"trigger position", 125, 5, 162, 40, {43, 131}},
        {"trigger level", 315, 130, 400, 70, {93, 175}},
        {"CH1", 5, 70, -20, 100, {8, 200}},
        {"CH2", 5, 190, 5, 160, {28, 250}},
        {"maths", 5, 10, 5, 250, {27, 325}},
        {"CH1 far below the screen", 5, 70, 5, 5000, {8, 325}},
        {"trigger level far above", 315, 130, 315, -5000, {93, 125}},
    };
    for (const Case& c : cases) {
        ScopeViewModel model = Window();
        EXPECT_EQ(model.PressMouse(MouseButton::Left, c.pressX, c.pressY).redraw, RedrawNothing)
            << c.name;
        // The press asks for no redraw, so the Dragging flag is the sign that it hit. Stopping
        // here keeps a miss from showing up as a wrong command.
        ASSERT_TRUE(model.Display().Cursors.Dragging) << c.name;
        model.MoveMouse(c.releaseX, c.releaseY);
        const ScopeViewUpdate up = model.ReleaseMouse(MouseButton::Left, c.releaseX, c.releaseY);
        EXPECT_EQ(up.redraw, RedrawFull) << c.name;
        EXPECT_EQ(up.command, c.command) << c.name;
        EXPECT_FALSE(model.Display().Cursors.Dragging) << c.name;
    }
}

// While the window runs, frames arrive in the middle of a drag; the release still sends
// what the pointer shows.
TEST(ScopeViewModelMouse, AFramePolledDuringADragKeepsTheDraggedValue) {
    struct Case {
        const char* name;
        std::int32_t pressX, pressY, releaseX, releaseY;
        ScopeCommand command;
    };
    const Case cases[] = {
        {"CH1", 5, 70, 5, 100, {8, 200}},
        {"CH2", 5, 190, 5, 160, {28, 250}},
        {"maths", 5, 10, 5, 250, {27, 325}},
        {"trigger position", 125, 5, 162, 40, {43, 131}},
        {"trigger level", 315, 130, 400, 70, {93, 175}},
    };
    TScopeFrame polled = FreshFrame();
    polled.TimeBase = 17;
    polled.HorzPos = 100;
    polled.MathMode = MathInverseCh1;  // its maths would put the maths marker at 275
    for (const Case& c : cases) {
        ScopeViewModel model = Window();
        model.PressMouse(MouseButton::Left, c.pressX, c.pressY);
        model.MoveMouse(c.releaseX, c.releaseY);
        const ScopeViewUpdate loaded = model.LoadFrame(polled);
        // Masked because a load may ask for more than the full redraw; the check is that the full
        // redraw is among the bits.
        EXPECT_EQ(loaded.redraw & RedrawFull, RedrawFull) << c.name;
        EXPECT_TRUE(model.Display().Cursors.Dragging) << c.name;
        // For the maths case the loaded frame alone would give 275, but the release has to send
        // the dragged 325.
        EXPECT_EQ(model.ReleaseMouse(MouseButton::Left, c.releaseX, c.releaseY).command, c.command)
            << c.name;
    }
}

TEST(ScopeViewModelMouse, TriggerMarkersMoveOnScreenUntilReleased) {
    ScopeViewModel model = Window();
    model.PressMouse(MouseButton::Left, 125, 5);
    ScopeViewUpdate move = model.MoveMouse(200, 300);
    EXPECT_EQ(move.redraw, RedrawTriggerPosMark | RedrawCopyBitmap);
    // While a trigger marker is dragged, its place travels in the update and the display state
    // keeps the old value until the release. Code that reads Display() in between sees 100, not
    // the dragged position.
    EXPECT_EQ(move.shownTriggerPosition, XToTrigPos(200));
    EXPECT_EQ(model.Display().TriggerPosition, 100);
    // Another button's release does not end the drag.
    EXPECT_EQ(model.ReleaseMouse(MouseButton::Right, 200, 300).redraw, RedrawNothing);
    EXPECT_TRUE(model.Display().Cursors.Dragging);
    model.ReleaseMouse(MouseButton::Left, 200, 300);
    EXPECT_EQ(model.Display().TriggerPosition, XToTrigPos(200));

    model.PressMouse(MouseButton::Left, 315, 130);
    move = model.MoveMouse(315, 40);
    EXPECT_EQ(move.redraw, RedrawTriggerLevelMark | RedrawTriggerPosMark | RedrawCopyBitmap);
    // Row 40 is 30 rows below row 10, so the level is 125 + 30 / 1.2 = 150.
    EXPECT_EQ(move.shownTriggerLevel, 150);
    EXPECT_EQ(model.Display().TriggerLevel, 225);
}

TEST(ScopeViewModelMouse, ChannelMarkerMovesAtOnce) {
    ScopeViewModel model = Window();
    model.PressMouse(MouseButton::Left, 5, 190);
    const ScopeViewUpdate move = model.MoveMouse(5, 160);
    EXPECT_EQ(move.redraw, RedrawChannelMarks | RedrawTriggerPosMark | RedrawCopyBitmap);
    // Unlike the trigger markers, a channel's position changes in the display state during the
    // move, before a release.
    EXPECT_EQ(model.Display().Ch2Position, 250);
}

TEST(ScopeViewModelMouse, CursorDragIsClampedAndUpdatesTheReadouts) {
    ScopeViewModel model = Window(CursorTime);
    // Column 201 is within reach of the second cursor. The scene is redrawn without cursors, and
    // the moves then copy that bitmap and draw the cursors over it.
    EXPECT_EQ(model.PressMouse(MouseButton::Left, 201, 120).redraw, RedrawSceneWithoutCursors);
    EXPECT_EQ(model.Display().Cursors.DragCursor, 1);
    const ScopeViewUpdate move = model.MoveMouse(900, 999);
    EXPECT_EQ(move.redraw, RedrawCopyBitmap | RedrawCursorsDirect);
    // Cursor columns are held to 12..312. With column 162 as time zero and 30 columns a division,
    // 312 is 150 / 30 = 5 divisions, or 5.00ms at 1 ms/div.
    EXPECT_EQ(model.Display().Cursors.CursorX2, 312);
    EXPECT_EQ(model.Display().Cursors.CursorY2, 150);  // a time cursor keeps its y
    EXPECT_EQ(model.CursorTexts().C_X2, "5.00ms");
    model.MoveMouse(-40, 0);
    EXPECT_EQ(model.Display().Cursors.CursorX2, 12);
    const ScopeViewUpdate up = model.ReleaseMouse(MouseButton::Left, -40, 0);
    EXPECT_EQ(up.redraw, RedrawFull);
    EXPECT_FALSE(up.command.has_value());
    EXPECT_EQ(model.Display().Cursors.CursorType, CursorTime);

    ScopeViewModel pair = Window(CursorPair);
    pair.PressMouse(MouseButton::Left, 100, 50);
    pair.MoveMouse(-5, 400);
    EXPECT_EQ(pair.Display().Cursors.CursorX1, 12);
    // A pair cursor moves in both directions, and its row is held to 250 at the bottom.
    EXPECT_EQ(pair.Display().Cursors.CursorY1, 250);
}

TEST(ScopeViewModelMouse, OtherPresses) {
    ScopeViewModel model = Window(CursorTime);
    // The point lies on the first time cursor, so a left press would have begun a drag here; the
    // button decides.
    EXPECT_EQ(model.PressMouse(MouseButton::Right, 100, 100).redraw, RedrawPopupMenu);
    EXPECT_FALSE(model.Display().Cursors.Dragging);
    EXPECT_EQ(model.PressMouse(MouseButton::Middle, 100, 100).redraw, RedrawNothing);
    EXPECT_FALSE(model.Display().Cursors.Dragging);
    // A press on nothing: the moves and the release do nothing.
    EXPECT_EQ(model.PressMouse(MouseButton::Left, 150, 100).redraw, RedrawNothing);
    EXPECT_EQ(model.MoveMouse(160, 100).redraw, RedrawNothing);
    const ScopeViewUpdate up = model.ReleaseMouse(MouseButton::Left, 160, 100);
    EXPECT_EQ(up.redraw, RedrawNothing);
    EXPECT_FALSE(up.command.has_value());
}

TEST(ScopeViewModel, SelectorsGridAndCursorTypeRefresh) {
    ScopeViewModel model = Window();
    EXPECT_EQ(model.SelectTimeScale(14).redraw, RedrawFull);
    EXPECT_EQ(model.Display().TimeSelection, 14);
    // The first cursor stands 62 columns left of column 162, which is 62 / 30 x 0.1 ms = 0.21 ms
    // before zero.
    EXPECT_EQ(model.CursorTexts().C_X1, "-0.21ms");              // 0.1 ms/div
    EXPECT_EQ(model.SelectTimeScale(18).redraw, RedrawNothing);  // beyond the frame's own
    EXPECT_EQ(model.Display().TimeSelection, 14);
    EXPECT_EQ(model.SelectChannel1Scale(10).redraw, RedrawFull);
    EXPECT_EQ(model.Display().Ch1VoltSelection, 10);
    // An index outside the list, on either side, is refused with no redraw. Index 10 is still
    // accepted above.
    EXPECT_EQ(model.SelectChannel2Scale(11).redraw, RedrawNothing);
    EXPECT_EQ(model.SelectChannel2Scale(-1).redraw, RedrawNothing);
    EXPECT_EQ(model.SelectGridStyle(1).redraw, RedrawFull);
    EXPECT_EQ(model.Display().GridStyle, 1);
    EXPECT_EQ(model.SelectGridStyle(3).redraw, RedrawNothing);
    EXPECT_EQ(model.SelectCursorType(CursorPair).redraw, RedrawFull);
    EXPECT_EQ(model.Display().Cursors.CursorType, CursorPair);
}

}  // namespace
}  // namespace wavetrak
