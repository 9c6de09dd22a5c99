// The last chapter and major mission that each scene serves.
local scene(name, chapter, major) = { m_mapScenes: name, m_MaxChapter: chapter, m_MaxMajorProgress: major };

{ mapData: [scene('Map', 15, 1), scene('Map2', 21, 1), scene('Map3', 39, 999), scene('Map4', 1, 1)] }
