local figure = import 'figure.libsonnet';
local svg = import 'svg.libsonnet';
local role = import 'town/kit/role.libsonnet';

local cast = [figure('MainRole', '#F2685C'), figure('Brisko', '#FFFFFF'), figure('Butler', '#6E7BA8'), figure('Parrot', '#5BBF3A')];
local white = svg.shaded('#FFFFFF', 2);

std.foldl(function(files, member) files + role.files(member), cast, role.sharedFiles(cast)) + {
  'Figure.atlas': {
    scale: 1.5,
    sprites: {
      Limb: { svg: svg.picture(22, 66, [svg.rect(2, 2, 18, 62, 9) + white]), pivot: [0.5, 0.87] },
      Trunk: { svg: svg.picture(54, 72, [svg.rect(2, 2, 50, 68, 20) + white]), pivot: [0.5, 0] },
      Head: { svg: svg.picture(66, 66, [svg.circle(33, 33, 31) + white]), pivot: [0.5, 0] },
      Face: {
        svg: svg.picture(66, 66, [
          [svg.ellipse(x, 32, 3.5, 5) + svg.fill('#3A2430') for x in [23, 43]],
          svg.path('M25 45 q8 7 16 0') + svg.stroke('#A2453C', 2.5),
        ]),
        pivot: [0.5, 0],
      },
    },
  },
}
