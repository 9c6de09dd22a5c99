local w = import 'widgets.libsonnet';

// The local stand-in of an ad network shows only this: the game advertising itself, labelled as an advertisement,
// with the seconds left until it may pay out, and a way out at any time.
w.window(dim=false, motion='fade', still=[
  w.solid('Backdrop', '#0D5F6B') + w.fill() + w.blocking,
], children=[
  w.panel('Poster', [1240, 720], [
    w.texture('Logo', 'HouseAdLogo', [960, 403]) + w.at(0, 90),
    w.text('Tagline', 'HouseAd_Tagline', 'heading', [1000, 90]) + w.at(0, -200),
  ]) + w.clickable + w.at(0, -40),
  // Left of the centre, so that the countdown's words have room beside it on a narrow screen.
  w.badge('AdLabel', 'HouseAd_Label', 'grey', size=[420, 76]) + w.pin('top', -140, -70),
  w.text('Kind', null, 'light', [400, 70]) + w.pin('topRight', -520, -78)
  + w.align('Right', 'Middle'),
  w.badge('Countdown', w.literal('5'), 'gold', size=[110, 110]) + w.pin('topRight', -250, -80),
  w.mark('Done', 'tick', 100) + w.pin('topRight', -250, -80) + w.hidden,
  w.roundButton('CloseBtn', 'cross', 'grey', 110) + w.pin('topRight', -90, -80),
])
