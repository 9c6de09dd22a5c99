local w = import 'widgets.libsonnet';

{
  // Code stretches "Image" across the screen and fades "Body" in.
  'UITips.template': w.layer('UITips', [
    w.layer('Body', [
      w.toast('Image', [1920, 150], [
        w.text('Text', null, { fontSize: 46, color: '#FFFFFF' }, [1500, 120]) + w.at(0, 0),
      ]) + w.at(0, 260),
    ]) + w.fading(0) + w.with('AlphaTweener', { from: 0, to: 1, duration: 0.25, curve: 'OutQuad' }),
  ]),

  // Code turns "Image" a notch every few frames.
  'UIWaiting.template': w.layer('UIWaiting', [
    w.dim('Shield', '#00000040'),
    w.medal('Dial', 200, [w.image('Image', w.theme.sprite('Spinner'), 140) + w.tint(w.theme.paints.teal.base) + w.at(0, 0)]) + w.at(0, 0),
  ]),

  'UIWait.template': w.window([
    w.dialog('Body', false, [
      w.group('Loading', [w.spinner('Spin', 150) + w.tint(w.theme.paints.teal.base) + w.at(0, 0)], [200, 170]),
      w.group('TimeOut', [w.mark('TimeOutMark', 'clock', 150) + w.at(0, 0)], [200, 170]),
      w.paragraph('IntroduceLabel', width=700),
    ], close=null, width=860, buttons=[
      w.button('CancelBtn', 'Cancel', 'orange'),
    ]),
  ]),
}
