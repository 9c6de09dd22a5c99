// The game's name under a striped awning, lit from the top left.
{
  svg: |||
    <svg xmlns="http://www.w3.org/2000/svg" width="1000" height="420">
      <defs>
        <linearGradient id="word" x1="0" y1="0" x2="0" y2="1">
          <stop offset="0" stop-color="#FFEF8A"/><stop offset="1" stop-color="#FFA914"/>
        </linearGradient>
        <linearGradient id="board" x1="0" y1="0" x2="0" y2="1">
          <stop offset="0" stop-color="#3FC9C0"/><stop offset="1" stop-color="#178C96"/>
        </linearGradient>
        <filter id="drop" x="-10%" y="-10%" width="120%" height="130%">
          <feGaussianBlur in="SourceAlpha" stdDeviation="6"/><feOffset dx="4" dy="10" result="b"/>
          <feComponentTransfer><feFuncA type="linear" slope=".35"/></feComponentTransfer>
          <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
        </filter>
      </defs>
      <g filter="url(#drop)">
        <rect x="90" y="150" width="820" height="230" rx="60" fill="url(#board)" stroke="#0D5F6B" stroke-width="10"/>
        <rect x="120" y="176" width="760" height="178" rx="44" fill="none" stroke="#FFFFFF" stroke-opacity=".35"
              stroke-width="6"/>
        <path d="M80 60 H920 L960 150 H40Z" fill="#FFFAEB" stroke="#9C1C24" stroke-width="8" stroke-linejoin="round"/>
        <path d="M185 60 L165 150 H270 L290 60Z M395 60 L395 150 H500 L500 60Z M605 60 L625 150 H730 L710 60Z
                 M815 60 L855 150 H960 L920 60Z" fill="#E03E3E"/>
        <path d="M40 150 Q92 196 144 150 Q196 196 248 150 Q300 196 352 150 Q404 196 456 150 Q508 196 560 150
                 Q612 196 664 150 Q716 196 768 150 Q820 196 872 150 Q916 190 960 150Z" fill="#E03E3E"
              stroke="#9C1C24" stroke-width="6" stroke-linejoin="round"/>
        <text x="500" y="322" text-anchor="middle" font-family="Quicksand" font-weight="bold" font-size="150"
              fill="none" stroke="#A35F00" stroke-width="22" stroke-linejoin="round">Quessel</text>
        <text x="500" y="316" text-anchor="middle" font-family="Quicksand" font-weight="bold" font-size="150"
              fill="url(#word)" stroke="#FFFFFF" stroke-width="4">Quessel</text>
        <circle cx="168" cy="214" r="10" fill="#FFFFFF" fill-opacity=".8"/>
        <circle cx="832" cy="214" r="10" fill="#FFFFFF" fill-opacity=".8"/>
      </g>
    </svg>
  |||,
  scale: 1,
}
