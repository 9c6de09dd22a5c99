local motion = import 'motion.libsonnet';
local w = import 'widgets.libsonnet';

local account(name) = 'UIAccount/' + name;
local small = w.theme.text.small;
local caption = w.theme.text.caption;

// A row of the settings: a glyph, its name, and an on and an off button. Both are pale until chosen; the chosen one
// shows its "sprite", a full face in its colour with a tick, so that the state reads at a glance.
local choice(name, words, paint) = w.button(name, words, 'cream', [170, 96]) + w.soundedByCode
  + w.holding(w.face('sprite', words, paint, [170, 96])
              // On the corner, half out, where it covers none of the word.
              + w.holding(w.medal('Chosen', 50, [w.mark('Tick', 'tick', 34) + w.at(0, 0)]) + w.pin('topRight', 2, 2)));
local settingSwitch(name, glyph, words) = w.group(name, [
  w.icon('Glyph', glyph, 76) + w.tint(w.theme.paints.teal.base) + w.pin('left', 40),
  // Its box ends short of the On button, so that a long word shrinks instead of running under it.
  w.text('Label', words, 'body', [184, 70]) + w.align('Left') + w.pin('left', 182),
  choice('OnBtn', 'UISetting_On', 'green') + w.pin('right', -276),
  choice('OffBtn', 'UISetting_Off', 'red') + w.pin('right', -96),
], [640, 110]);

// A head picture that fills in once its address has been fetched.
local head(name, size) = w.group(name, [
  w.image('HeadDefault', account('Head1'), size) + w.at(0, 0),
  w.texture('Portrait_FB', null, size - 16) + w.at(0, 0) + w.hidden,
  w.image('Portrait_Apple', account('Head2'), size) + w.at(0, 0) + w.hidden,
  w.spinner('HeadLoading', size * 0.5) + w.at(0, 0) + w.hidden,
], size) + w.with('SocialHeadTexture', { head: 'Portrait_FB', loading: 'HeadLoading', before: 'HeadDefault' });

// A tap area that nobody is meant to notice.
local hidden(name, anchor, x, y) = w.group(name, [], [140, 140]) + w.clickable + { control+: { pressedScale: 1 } }
                                   + w.pin(anchor, x, y);

local inputWindow(layout, title, fields, button) = w.window([
  w.dialog('Body', title, fields, close='CloseBtn', width=960, buttons=[button]),
]);

{
  'UISetting.template': w.window([
    w.panel('Body', [1400, 900], [
      w.ribbon('TitleRibbon', 'UISetting_Title', 760) + w.pin('top', 0, -22),
      w.closeButton(),
      w.card('Switches', [660, 470], []) + w.at(-340, 90),
      w.column('Items', [
        settingSwitch('MusicBtn', 'music', 'UISetting_Music'),
        settingSwitch('SoundBtn', 'sound', 'UISetting_Sound'),
        settingSwitch('OpenEffectBtn', 'skip', 'UISetting_Effects'),
      ], 30) + w.at(-340, 90),
      w.card('Account', [660, 470], [
        head('PlayerHead', 150) + w.pin('topLeft', 100, -105),
        w.text('Name', null, 'heading', [400, 70]) + w.align('Left') + w.pin('topLeft', 405, -70),
        w.image('LocalMark', account('LocalAccount'), 50) + w.pin('topLeft', 220, -140),
        // Two lines where one does not hold it at a readable size.
        w.text('LocalHint', 'UISetting_LocalAccount', w.theme.text.small, [390, 80])
        + w.align('Left') + w.pin('topLeft', 450, -145),
        w.button('FBBtn', 'UISetting_Connect', 'blue', [460, 120], icon=account('BtnFacebook')) + w.pin('bottom', 0, 170),
        w.button('SocialBtn', 'UISetting_Networks', 'teal', [460, 100]) + w.pin('bottom', 0, 55),
        w.button('LogoutBtn', 'UISetting_Logout', 'orange', [460, 110]) + w.pin('bottom', 0, 110) + w.hidden,
      ]) + w.at(340, 90),
      w.row('Buttons', [
        w.button('ChangeLanguageBtn', 'UISetting_Language', 'teal', [400, 120], icon='Theme/Icon_globe'),
        w.button('ChangeNameBtn', 'UISetting_Name', 'teal', [400, 120], icon='Theme/Icon_pencil'),
        w.button('SupportBtn', 'UISetting_Support', 'green', [400, 120], icon='Theme/Icon_mail'),
      ], 40) + w.pin('bottom', 0, 200),
      w.text('VersionNumber', null, 'small', [300, 50]) + w.clickable + w.pin('bottom', 0, 84),
      w.text('NumberID', null, 'small', [420, 44]) + w.align('Left') + w.pin('bottomLeft', 280, 84),
      w.text('HotfixID', null, 'small', [300, 44]) + w.align('Right') + w.pin('bottomRight', -220, 84),
      w.button('ComplaintBtn', 'UISetting_Complaint', 'orange', [260, 90]) + w.pin('bottomRight', -200, 150) + w.hidden,
      hidden('RewardCodeBtn_1', 'topLeft', 80, -80),
      hidden('RewardCodeBtn_2', 'bottomRight', -80, 80),
    ]) + w.blocking + w.at(0, -10),
    w.panel('DebugRoot', [560, 520], [
      w.column('Lines', [
        w.text(line, null, 'small', [500, 44]) + w.align('Left')
        for line in ['ABTest', 'AccountID', 'TokenID', 'HasLogin', 'HasSocialLogin', 'Server', 'Memory']
      ], 12) + w.at(0, 0),
    ], 'cream') + w.pin('right', -300, 0) + w.hidden,
  ], closes=['complaint']),

  'UISocial.template': w.window([
    w.solid('BG', w.theme.night) + w.fill() + w.blocking,
    w.dialog('Body', 'UISocial_Title', [
      w.paragraph('Hint', 'UISocial_Hint', 680),
      w.button('FacebookBtn', 'UISocial_Local', 'blue', [560, 130], icon=account('BtnFacebook')),
      w.button('AppleBtn', 'UISocial_Other', 'grey', [560, 130], icon='Theme/Icon_lock'),
      w.space(10),
    ], width=820),
  ]),

  'UISocialLoginConnect.template': w.window([
    w.solid('Mask', w.theme.night) + w.fill() + w.blocking + w.hidden,
    w.dialog('Body', false, [
      w.text('LoadingTxt', null, 'heading', [720, 80]),
      w.group('Status', [
        w.group('Connecting', [w.spinner('Spin', 150) + w.tint(w.theme.paints.teal.base) + w.at(0, 0)], 180)
        + w.at(0, 0),
        w.group('ConnectDone', [
          w.mark('ImageOK', 'tick', 150) + w.at(0, 0),
          w.mark('ImageFailed', 'cross', 150) + w.at(0, 0),
        ], 180) + w.at(0, 0),
      ], [200, 180]),
      w.paragraph('DetailTxt', null, 720),
      w.group('Footer', [
        w.button('OKBtn', 'UIMessageBox_OK', 'green') + w.at(0, 0),
        w.group('FailedGroup', [
          w.button('CancelBtn', 'Cancel', 'orange', [320, 120]) + w.at(-190, 0),
          w.button('RetryBtn', 'UISocialLoginConnect_Retry', 'green', [320, 120]) + w.at(190, 0),
        ], [720, 130]) + w.at(0, 0),
      ], [720, 140]),
    ], close=null, width=860),
  ]),

  'UIChangeName.template': w.window([
    w.dialog('Body', false, [
      w.ribbon('Tile', null, 700, label='TitleTxt'),
      w.text('RoleTxt', null, 'caption', [700, 60]),
      // The rule of 1 to 16 characters stands under the field; the empty field only asks for a name.
      w.input('NameTxt', 'ChangeNamePlaceholder', [640, 100]),
      w.paragraph('MessageLabel', null, 700, 'small'),
    ], close='CloseBtn', width=900, buttons=[
      w.button('OKBtn', 'UIMessageBox_OK', 'green'),
    ]),
  ], closes=['move_out_play']),

  'UIChangeNamePanel.template': w.window([
    w.dialog('Body', 'UIChangeNamePanel_Title', [
      w.button('RoleOpen', 'UIChangeNamePanel_Player', 'teal', [600, 120], icon='Theme/Icon_person'),
      w.group('Parrot', [
        w.button('ParrotOpen', 'UIChangeNamePanel_Parrot', 'teal', [600, 120], icon='Theme/Icon_pencil') + w.at(0, 0),
        w.button('ParrotLocked', 'UIChangeNamePanel_ParrotLocked', 'grey', [600, 120], icon='Theme/Icon_lock')
        + w.at(0, 0),
      ], [600, 130]),
      w.group('Velmora', [
        w.button('VelmoraOpen', 'UIChangeNamePanel_Eatery', 'teal', [600, 120], icon='Theme/Icon_home') + w.at(0, 0),
        w.button('VelmoraLocked', 'UIChangeNamePanel_EateryLocked', 'grey', [600, 120], icon='Theme/Icon_lock')
        + w.at(0, 0),
      ], [600, 130]),
      w.space(10),
    ], width=820),
  ]),

  'UIVelmoraChangeName.template': w.window([
    w.dialog('Body', false, [
      w.text('NameTheVelmoraTitle', null, 'heading', [760, 80]),
      w.column('Names', [
        w.plate('item%d' % i, [w.text('Label', null, w.on('cream', 50), [560, 90])], 'cream', [640, 120])
        + w.soundedByCode
        for i in [0, 1, 2]
      ], 24),
      w.space(10),
    ], close='CloseBtn', width=880),
  ]),

  'UIRewardCode.template': w.window([
    w.dialog('Body', 'UIRewardCode_Title', [
      w.input('NameTxt', 'UIRewardCode_Hint', [620, 100], limit=8, filter='Alphanumeric'),
      w.text('State', null, 'heading', [760, 70]),
      w.well('Result', [760, 290], [
        w.text('Result_%d' % i, null, 'small', [700, 46]) + w.align('Left') for i in std.range(1, 5)
      ]) + w.asColumn(6, 20) + w.hidden,
      w.column('Debug', [w.text('Debug_%d' % i, null, 'small', [760, 38])
                         + w.align('Left') for i in std.range(1, 5)], 2),
    ], close='CloseBtn', width=900, buttons=[w.button('OKBtn', 'UIRewardCode_Redeem', 'green')]),
  ]),

  'UIChangeLanguage.template': w.window([
    w.dialog('Body', 'UIChangeLanguage_Title', [
      w.grid('AllLanguages', [
        w.group('template', [
          w.image('icon', null, [400, 120]) + w.at(0, 0) + w.holding(
            w.mark('Mark', 'tick', 64) + w.pin('right', -34, 0)
          ),
        ], [400, 120]) + w.clickable,
      ], 3, [400, 120], 20),
      w.space(10),
    ], width=1320),
  ]),

  'UICommentStar.template': w.window([
    w.dialog('Body', false, [
      w.text('Title', null, 'heading', [760, 80]),
      w.paragraph('Tip', null, 740, 'caption'),
      w.row('Stars', [
        w.group('StarBtn%d' % i, [
          w.image('Empty', account('StarOff'), 130) + w.at(0, 0),
          w.image('Sprite%d' % i, account('StarOn'), 130) + w.at(0, 0),
          w.group('%d' % i, [
            w.image('Flash', account('StarFlash'), 150) + w.at(0, 0) + w.fading(0)
            + w.with('AlphaTweener', { from: 0, to: 1, duration: 0.25, style: 'PingPong', enabled: false }),
          ], 150) + w.at(0, 0),
        ], [140, 140]) + w.clickable
        for i in std.range(0, 4)
      ], 12),
    ], close=null, width=900, buttons=[
      w.button('SubmitBtn', null, 'green', label='BtnLabel'),
    ]),
  ]),

  'UIPrivacyPolicy.template': w.window([
    w.dialog('Body', 'UIPrivacyPolicy_Title', [
      w.paragraph('Text', 'UIPrivacyPolicy_Text', 900),
      w.row('Links', [w.link('TermsBtn', 'UIPrivacyPolicy_Terms'), w.link('PolicyBtn', 'UIPrivacyPolicy_Policy')], 60),
    ], close=null, width=1080, buttons=[w.button('ConfirmBtn', 'UIPrivacyPolicy_Agree', 'green')]),
  ]),

  'UISilentDownload.template': w.window([
    w.dialog('Body', 'UISilentDownload_Title', [
      w.image('Cloud', 'Theme/Icon_download', 150) + w.tint(w.theme.paints.teal.base),
      w.paragraph('Hint', 'UISilentDownload_Hint', 700),
      w.sliced('Bar', w.theme.sprite('Bar'), [674, 60], [
        w.sliced('LoadingBar', w.theme.sprite('BarFill', 'green'), [660, 46]) + w.pivot('left') + w.pin('left', 7),
        w.text('LoadingProgress', null, w.theme.outlined(34), [300, 50]) + w.at(0, 0),
      ]),
      w.text('TextLoading', null, 'small'),
    ], width=860),
  ]),

  // Narrower than a 4:3 screen, close button and all. The chart of the town: each area's picture on its spot, joined
  // by the roads, with its name below; an area that the story has not opened is greyed and locked.
  'UIWorldMap.template': w.window([
    w.panel('Body', [1320, 860], [
      w.ribbon('TitleRibbon', 'UIWorldMap_Title', 700) + w.pin('top', 0, -22),
      w.closeButton(),
      w.image('Land', 'UIWorldMap/Chart', [1200, 640]) + w.at(0, -40),
      w.group('Areas', [
        w.group('WorldPos_%d' % (i + 1), [
          w.image('Area', 'UIWorldMap/Area%d' % (i + 1), [300, 230]) + w.at(0, 20),
          w.toast('NamePlate', [260, 62], [w.text('MapName', 'UIWorldMap_Map%d' % (i + 1), 'light', [240, 56])])
          + w.pin('bottom', 0, -16),
          w.image('Lock', 'UIWorldMap/Lock', 84) + w.at(0, 40) + w.hidden,
          // Where the marker of the map in use, or the button to travel, stands: over the picture's corner.
          w.group('Spot', [], 10) + w.at(110, 100),
        ], [300, 260]) + w.at([-420, -140, 140, 420][i], [-120, 50, -120, 50][i])
        for i in std.range(0, 3)
      // On their spots of the chart, which is a picture, in every language.
      ], [1200, 640]) + w.at(0, -40) + w.leftToRight,
      w.medal('CurrentPos', 110, [w.icon('Here', 'person', 68) + w.tint(w.theme.paints.teal.dark) + w.at(0, 0)])
      + w.clickable + w.at(0, 0),
      w.roundButton('DestPos', 'arrowDown', 'green', 104) + w.at(0, 0),
    ]) + w.blocking,
  ]),

  'UIComplaint.template': w.window([
    w.dialog('Body', 'UIComplaint_Title', [
      w.paragraph('Hint', 'UIComplaint_Hint', 720),
      w.input('Detail', 'UIComplaint_Placeholder', [720, 100]),
    ], width=900, buttons=[
      w.button('CancleBtn', 'Cancel', 'orange', [320, 120]),
      w.button('SubmitBtn', 'UIComplaint_Send', 'green', [320, 120]),
    ]),
  ]),

  'UIOpenIDFA.template': w.window([
    w.dialog('Body', 'UIOpenIDFA_Title', [
      w.group('Pictures', [
        w.image('Image_OB', 'Theme/Icon_info', 160) + w.tint(w.theme.paints.teal.base) + w.at(0, 0),
        w.image('Image_Pellun', 'Theme/Icon_help', 160) + w.tint(w.theme.paints.orange.base) + w.at(0, 0),
      ], [200, 180]),
      w.paragraph('Hint', 'UIOpenIDFA_Hint', 720),
    ], close='Close', width=880),
  ]),

  'UIQuitConfirm.template': w.window([
    w.dialog('Body', 'UIQuitConfirm_Title', [w.paragraph('Hint', 'UIQuitConfirm_Hint', 700)], width=860, buttons=[
      w.button('CancelBtn', 'Cancel', 'orange', [320, 120]),
      w.button('ConfirmBtn', 'UIQuitConfirm_Quit', 'green', [320, 120]),
    ]),
  ]),

  'UIAntiIndulgenceInput.template': inputWindow('UIAntiIndulgenceInput', 'UIAntiIndulgence_Title', [
    w.paragraph('Hint', 'UIAntiIndulgence_Hint', 760, 'caption'),
    w.input('NameTxt', 'UIAntiIndulgence_Name', [680, 100]),
    w.input('IDTxt', 'UIAntiIndulgence_ID', [680, 100], limit=18),
  ], w.button('OKBtn', 'UIAntiIndulgence_Submit', 'green')),

  'UIAntiIndulgencePrompt.template': w.window([
    w.dialog('Body', 'UIAntiIndulgence_Title', [w.paragraph('MessageLabel', null, 720)], width=860, buttons=[
      w.button('SubmitBtn', null, 'green', label='SubmitTxt'),
    ]),
  ]),

  'UIAntiIndulgenceShowReward.template': w.window([
    w.dialog('Body', 'UIAntiIndulgence_RewardTitle', [
      w.well('Items', [760, 220], [w.item('template', null, null, 170) + w.hidden]) + w.asRow(),
    ], width=880, buttons=[w.button('OKBtn', 'UIAntiIndulgence_Register', 'green')]),
  ]),
}
