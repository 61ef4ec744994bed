// The fonts, pens and brushes that every window draws with. They are plain values, so nothing is ever freed.
#pragma once

#include <array>

#include "core/settings.h"
#include "platform/geometry.h"

namespace kuv {

struct DrawingKit {
  using Pen = platform::Pen;
  using Brush = platform::Brush;

  platform::Font fontNormal;
  platform::Font fontBold;
  platform::Font fontSmall;

  Pen zeroLinePen{platform::kLightGrey, 2};
  Pen gridPen{platform::kLightGrey};
  Brush greyBrush{platform::kLightGrey};
  Pen darkGreyPen{platform::Rgb(64, 64, 64)};
  Pen midGreyPen{platform::Rgb(160, 160, 160)};
  Pen blackPen{platform::kBlack};
  Pen whitePen{platform::kWhite};
  Brush whiteBrush{platform::kWhite};
  Pen greenPen{platform::Rgb(0, 255, 0)};
  Brush greenBrush{greenPen.color};
  Pen redPen{platform::Rgb(255, 0, 0)};
  Brush redBrush{redPen.color};
  Pen bluePen{platform::Rgb(0, 0, 255)};
  Brush blueBrush{bluePen.color};

  std::array<Pen, kChannels> channelPens;
  std::array<Pen, kChannels> channelThinPens;
  std::array<Brush, kChannels> channelBrushes;

  Pen cursorPen;
  Pen trackPen;
  Brush trackBrush;
  Pen externalPen;
  Brush externalBrush;
};

inline DrawingKit gDrawingKit;

// The whole kit, from the screen metrics and the settings.
void CreateDrawingObjects();

// After the colours or widths have changed.
void CreateChannelPens();
void CreateMapPens();

}  // namespace kuv
