/*
 * Copies colours and widths from the settings into the shared drawing kit, so a changed setting
 * reaches the drawing only once its pens are made again.
 */
#include "core/drawing_kit.h"

#include "core/screen_metrics.h"

namespace kuv {

void CreateDrawingObjects() {
  gDrawingKit.fontNormal = {.height = ScaleDots(13), .bold = false};
  gDrawingKit.fontBold = {.height = ScaleDots(13), .bold = true};
  gDrawingKit.fontSmall = {.height = ScaleDots(12), .bold = true};
  CreateMapPens();
  CreateChannelPens();
}

void CreateChannelPens() {
  // Every slot is filled, whatever number of channels the model has.
  for (int channel = 0; channel < kChannels; ++channel) {
    const platform::Color color = gSettings.channelColor[channel];
    gDrawingKit.channelPens[channel] = {color, gSettings.channelThickness[channel]};
    // No width is given, so this pen keeps the default one whatever thickness is set.
    gDrawingKit.channelThinPens[channel] = {color};
    gDrawingKit.channelBrushes[channel] = {color};
  }
}

void CreateMapPens() {
  gDrawingKit.cursorPen = {gSettings.currentPosColor, IsSmallScreen() ? 1 : 2};
  gDrawingKit.trackPen = {gSettings.savedPosColor};
  gDrawingKit.trackBrush = {gSettings.savedPosColor};
  gDrawingKit.externalPen = {gSettings.externalPosColor};
  gDrawingKit.externalBrush = {gSettings.externalPosColor};
}

}  // namespace kuv
