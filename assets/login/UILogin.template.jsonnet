local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

// The logo drops in and settles for a second and a half; its twin then idles in its place.
local arrive = {
  length: 1.5,
  tracks: {
    stretch: [[0, 0.2], [0.45, 1.12, 'OutBack'], [0.7, 0.96, 'InOutSine'], [0.95, 1, 'OutSine']],
    'offset.y': [[0, 260], [0.45, 0, 'OutBack']],
    fade: [[0, 0], [0.25, 1]],
  },
};
local idle = motion.together([motion.bob(10, 2.4), motion.pulse(1.03, 2.4)]);

local logo(name, clip) = w.texture(name, 'QuesselLogo', [1000, 420]) + w.pin('top', 0, -300) + w.playing(clip);

w.window(dim=false, motion='fade', still=[
  w.texture('LoginBG', 'Street', [2600, 1080]) + w.at(0, 0),
  w.solid('Veil', '#10233B40') + w.fill(),
], children=[
  logo('Logo1', arrive),
  logo('Logo2', idle) + w.hidden,
  // Its code plays the login's own chime.
  w.button('LoginBtn', 'UILogin_Play', 'green', [460, 150]) + w.soundedByCode + w.pin('bottom', 0, 250)
  + w.pulsing(1.05, 1.4),
  w.button('FacebookBtn', 'UILogin_Connect', 'blue', [560, 120], icon='UIAccount/BtnFacebook') + w.pin('bottom', 0, 100)
  + w.hidden,
  w.button('SocialBtn', 'UILogin_Networks', 'teal', [420, 110]) + w.pin('bottomRight', -260, 100) + w.hidden,
  w.badge('TestMode', w.developerText('TEST'), 'purple', size=[180, 70]) + w.pin('topLeft', 130, -60) + w.hidden,
])
