// The quarter cells that lie just outside an area and carry its border.
// `bands` are [width, colour] counted from the area's edge, the widest first.
local k = import 'kit.libsonnet';

local quarter(bands, angle, shape) = k.tile(k.turned(angle, [k.tint(shape(band[0]), band[1]) for band in bands]), 60);

{
  // At angle 0 the area lies above.
  straight(bands, angle): quarter(bands, angle, function(width) k.rect(-40, -40, 80, 10 + width)),
  // At angle 0 it touches only the top left corner.
  outer(bands, angle): quarter(bands, angle, function(width) k.circle(-30, -30, width)),
  // At angle 0 it lies above and to the left.
  inner(bands, angle): quarter(bands, angle, function(width)
    local edge = width - 30;
    k.path(['M-40-40H40V', edge, 'H', edge + 5, 'Q', edge, edge, edge, edge + 5, 'V40H-40Z'])),
}
