// Who draws what, and in which order. A camera with a greater depth draws over one with a smaller.
{
  layers: {
    map: 0,
    windows: 5,
    board: 8,
    agile: 9,
    renderSpaces: 10,
    mapBottom: 11,
  },
  depths: {
    map: -20,
    // Blacks out the map while the login screen or a level shows.
    backdrop: -10,
    board: 0,
    agile: 5,
    windows: 10,
  },
}
