#pragma once

#include <QImage>
#include <QSize>

#include "scope/render/SceneScaling.h"
#include "scope/render/ScopeScene.h"

class QPainter;

namespace wavetrak {

// The scope scene drawn with QPainter at a device's own pixels: the painter's coordinates
// are device pixels, the viewport says where the screen's pixels fall on them.
void DrawScene(QPainter& painter, const ScopeScene& scene, const SceneViewport& viewport);

// The scene on an image of the device size, black where the screen does not reach, marked
// with the device pixel ratio so that a painter of that ratio draws it pixel for pixel.
QImage SceneImage(const ScopeScene& scene, QSize deviceSize, const SceneViewport& viewport,
                  qreal devicePixelRatio);

}  // namespace wavetrak
