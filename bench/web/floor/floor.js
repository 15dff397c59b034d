// Paints one rectangle at the next frame, as the game hands its first paint over, and marks it.
// With ?tick it paints one every 10 ms, as the game's fastest level would; with ?score=ms it also
// sets a text label that often, as the game's score changes at that level.
const context = document.querySelector("canvas").getContext("2d");
const score = document.querySelector(".score");
const cell = new ImageData(14, 14);
cell.data.fill(128);
let x = 0;
let points = 0;

function paint() {
  requestAnimationFrame(() => {
    context.putImageData(cell, x, 6);
    x = (x + 14) % 266;
    if (!document.body.dataset.ready) performance.mark("zelvor-first-glass");
    document.body.dataset.ready = "true";
  });
}

paint();
const query = new URLSearchParams(location.search);
if (query.has("tick")) setInterval(paint, 10);
if (query.has("score")) {
  setInterval(() => {
    points += 5;
    score.textContent = String(points);
  }, Number(query.get("score")));
}
