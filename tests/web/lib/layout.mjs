// Where the stress page's pins and pyramid lie on a phone's viewport, in CSS pixels from the top
// left, as the page lays out its 1080 x 1920 reference canvas (the scaler matches width and height
// half and half). The figures are the pyramid page's own, in reference units up from the screen's
// bottom: the pyramid's rectangle from 797, 560 high; the pins' tray 40 in from each side, its
// bottom 260 up; pins of the upper row (first three) with their tips 270 above the tray's bottom,
// 120 high.
export function canvasScale({ width, height }) {
  return Math.sqrt((width / 1080) * (height / 1920));
}

// A point `fraction` of the way up the pyramid, on its middle line.
export function pyramidPoint(viewport, fraction) {
  const scale = canvasScale(viewport);
  return { x: viewport.width / 2, y: viewport.height - (797 + 560 * fraction) * scale };
}

// The middle of pin `index` of the upper row (0 to 2) as it rests in the tray.
export function restingPin(viewport, index) {
  const scale = canvasScale(viewport);
  const trayWidth = viewport.width / scale - 80;
  return {
    x: (40 + (trayWidth * (index + 0.5)) / 3) * scale,
    y: viewport.height - (260 + 270 + 60) * scale,
  };
}
