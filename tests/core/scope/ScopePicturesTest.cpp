/*
 * Checks that a bitmap and a screen picture which share pixels while they are equal behave like
 * two pictures held apart. One test drives a view model through clicks, drags and new frames,
 * painting each update both ways and comparing the results. The other tests the rule that decides,
 * from the redraw flags and the previous state, whether the two are equal after a step.
 */
#include "scope/view/ScopePictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "scope/ModelDate.h"
#include "scope/view/ScopeHitTest.h"

namespace wavetrak {
namespace {

// A window whose pictures share their pixels while they can must show and keep exactly what
// two separate pictures would, through drags of every kind and frames polled meanwhile.
TEST(ScopePictures, ShowWhatSeparatePicturesShow) {
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 17;
    frame.HorzPos = 100;
    frame.Ch1Data[60] = 40;
    // Differs from the first frame in one sample, so a poll in the middle of a drag brings a
    // changed picture.
    TScopeFrame polled = frame;
    polled.Ch2Data[90] = 200;
    const DisplayColors colors;

    ScopePictures pictures;
    ScopeRaster bitmap;
    ScopeRaster screen;
    struct Step {
        const char* name;
        std::function<ScopeViewUpdate()> act;
        bool screenSeparate;
    };
    // The order matters: each step goes on from the model state and pictures the last one left, so
    // a move needs its press before it.
    const std::vector<Step> steps{
        {"load", [&] { return model.LoadFrame(frame); }, false},
        {"cursors", [&] { return model.SelectCursorType(CursorTime); }, false},
        // Pressing a cursor redraws the scene without cursors but still shows them.
        {"press cursor", [&] { return model.PressMouse(MouseButton::Left, 201, 120); }, true},
        {"move cursor", [&] { return model.MoveMouse(230, 120); }, true},
        {"poll during cursor drag", [&] { return model.LoadFrame(polled); }, true},
        {"move cursor again", [&] { return model.MoveMouse(260, 120); }, true},
        {"release cursor", [&] { return model.ReleaseMouse(MouseButton::Left, 260, 120); }, false},
        {"press trigger marker", [&] { return model.PressMouse(MouseButton::Left, 125, 5); },
         false},
        {"move trigger marker", [&] { return model.MoveMouse(200, 5); }, false},
        {"poll during marker drag", [&] { return model.LoadFrame(frame); }, false},
        {"release trigger marker", [&] { return model.ReleaseMouse(MouseButton::Left, 200, 5); },
         false},
        {"grid", [&] { return model.SelectGridStyle(1); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Act runs once and its update is painted both ways; a second call would move the model
        // on.
        const ScopeViewUpdate update = step.act();
        model.Paint(update, colors, bitmap, screen);
        pictures.Paint(model, update, colors);
        EXPECT_TRUE(pictures.Bitmap() == bitmap);
        EXPECT_TRUE(pictures.Screen() == screen);
        // Without this check, pictures that were kept separate all the time would pass as well.
        EXPECT_EQ(pictures.ScreenSeparate(), step.screenSeparate);
    }
}

// Each drawing step against whether the screen ends as the bitmap, from either start.
TEST(ScopePictures, ScreenMatchesBitmapAfterEachRedraw) {
    struct Case {
        ScopeRedraw redraw;
        bool fromMatching;
        bool fromSeparate;
    };
    // A step that redraws neither picture keeps the earlier answer. A trigger mark leaves them
    // different until the bitmap is copied, but cursors drawn direct leave them different even
    // with a copy in the same step.
    const Case cases[] = {
        {RedrawNothing, true, false},
        {RedrawPopupMenu, true, false},
        {RedrawFull, true, true},
        {RedrawSceneWithoutCursors, false, false},
        {RedrawFull | RedrawTriggerPosMark, false, false},
        {RedrawTriggerPosMark | RedrawCopyBitmap, true, true},
        {RedrawSceneWithoutCursors | RedrawCopyBitmap | RedrawCursorsDirect, false, false},
        {RedrawCopyBitmap | RedrawCursorsDirect, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenMatchesBitmapAfter(c.redraw, true), c.fromMatching) << c.redraw;
        EXPECT_EQ(ScreenMatchesBitmapAfter(c.redraw, false), c.fromSeparate) << c.redraw;
    }
}

}  // namespace
}  // namespace wavetrak
