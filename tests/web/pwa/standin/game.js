// Stands in for the game's script: it compiles the wasm file and reads a data file, as the game
// does at start-up, and says so on the page.
(async () => {
  const wasm = await WebAssembly.compile(await (await fetch('game.wasm')).arrayBuffer());
  const data = await (await fetch('assets/sub%20dir/data.json')).json();
  document.getElementById('state').textContent = `ready ${WebAssembly.Module.exports(wasm).length} ${data.rink}`;
})();
