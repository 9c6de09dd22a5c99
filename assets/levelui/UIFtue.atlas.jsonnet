// The tutorial's pointing finger.
local art = import 'art.libsonnet';

{
  sprites: {
    Point1: { svg: art.finger(true), pivot: [0.45, 0.95] },
    Point2: { svg: art.finger(false), pivot: [0.45, 0.95] },
  },
}
