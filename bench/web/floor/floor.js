// Paints one rectangle at the next frame, as the game hands its first paint over, and marks it.
const context = document.querySelector("canvas").getContext("2d");
const cell = new ImageData(14, 14);
cell.data.fill(128);
let x = 0;

function paint() {
  requestAnimationFrame(() => {
    context.putImageData(cell, x, 6);
    x = (x + 14) % 266;
    if (!document.body.dataset.ready) performance.mark("zelvor-first-glass");
    document.body.dataset.ready = "true";
  });
}

paint();
if (location.search.includes("tick")) setInterval(paint, 10);
