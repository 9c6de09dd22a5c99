// One plate a language, under the name that its speakers give it.
local names = {
  Chinese: '简体中文',
  English: 'English',
  German: 'Deutsch',
  French: 'Français',
  Portuguese: 'Português',
  Spanish: 'Español',
  Russian: 'Русский',
  ChineseTraditional: '繁體中文',
  Italian: 'Italiano',
  Korean: '한국어',
  Japanese: '日本語',
  Arabic: 'العربية',
  Indonesian: 'Indonesia',
};

local plate(text) = |||
  <svg xmlns="http://www.w3.org/2000/svg" width="400" height="120">
    <rect x="6" y="12" width="388" height="100" rx="34" fill="#D9AE6E"/>
    <rect x="6" y="6" width="388" height="100" rx="34" fill="#FFFDF5" stroke="#D9AE6E" stroke-width="5"/>
    <text x="200" y="74" text-anchor="middle" font-family="Quicksand, Noto Sans, WenQuanYi Micro Hei" font-weight="bold"
          font-size="44" fill="#74451F">%s</text>
  </svg>
||| % text;

{
  scale: 1,
  sprites: { [language]: plate(names[language]) for language in std.objectFields(names) },
}
