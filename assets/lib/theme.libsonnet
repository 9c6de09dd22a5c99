// The look of the interface: its colours and its kinds of text. The pictures are in assets/theme/.
{
  // Each paint runs from `light` at the top to `base` at the bottom, and is outlined in `dark`.
  paints: {
    green: { light: '#A6E847', base: '#45AB1F', dark: '#27701A' },
    red: { light: '#FF8566', base: '#E03E3E', dark: '#8C1019' },
    blue: { light: '#6FD0FF', base: '#2384E0', dark: '#12449C' },
    orange: { light: '#FFC04D', base: '#F57F17', dark: '#9C4507' },
    gold: { light: '#FFEF8A', base: '#FFA914', dark: '#A35F00' },
    purple: { light: '#D08CFA', base: '#9038D6', dark: '#521A8F' },
    pink: { light: '#FF9ECB', base: '#EB4B94', dark: '#961C57' },
    teal: { light: '#3FC9C0', base: '#178C96', dark: '#0D5F6B' },
    grey: { light: '#D3D7DE', base: '#939AA8', dark: '#555C6B' },
    cream: { light: '#FFFAEB', base: '#FFE7BD', dark: '#9C6A3D' },
  },

  white: '#FFFFFF',
  ink: '#74451F',
  softInk: '#9C6A3D',
  well: '#F5D6A1',
  night: '#10233B',
  dim: self.night + 'B4',
  good: '#3A9A1C',
  bad: '#D93434',

  // White letters with a fat rim, which read on anything.
  outlined(fontSize, rim=$.ink):: {
    fontSize: fontSize,
    color: $.white,
    outline: fontSize * 0.095,
    outlineColor: rim,
    shadow: [0, -fontSize * 0.05],
    shadowColor: rim,
  },

  // Label fields. The first four are for cream; the others for colours, pictures and the dimmed scene.
  text: {
    heading: { fontSize: 52, color: $.ink },
    body: { fontSize: 42, color: $.ink },
    caption: { fontSize: 38, color: $.softInk },
    small: { fontSize: 30, color: $.softInk },
    light: $.outlined(44, $.night),
    count: $.outlined(48),
    title: $.outlined(64, $.paints.teal.dark),
    big: $.outlined(120, $.paints.teal.base),
    hero: $.outlined(110, $.paints.orange.dark) + { color: '#FFE65C' },
  },

  // The sets of the atlas "Digits", by the prefix of their sprites.
  digits: {
    white: { light: $.white, base: $.white, dark: $.ink },
    teal: { light: $.white, base: $.white, dark: $.paints.teal.base },
    green: { light: $.white, base: $.white, dark: $.paints.green.dark },
    red: { light: $.white, base: $.white, dark: $.paints.red.dark },
    gold: { light: '#FFF7B0', base: '#FFC21F', dark: $.paints.orange.dark },
    ink: { light: $.ink, base: $.ink, dark: 'none' },
  },

  clickSound: 'ButtonClick',

  // sprite('Button', 'green') is "Theme/Button_green".
  sprite(name, variant=null):: 'Theme/' + name + (if variant == null then '' else '_' + variant),
}
