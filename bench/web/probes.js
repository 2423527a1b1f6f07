// Installed before any script of the page runs: counts and times every requestAnimationFrame
// callback, and keeps the WebAssembly memory the page creates or gets from its module, so the
// figures read the same things from the app and from the empty page.
(() => {
  const probes = { requested: 0, frames: [], marks: {}, memories: [] };
  window.quintaraProbes = probes;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => {
    probes.requested += 1;
    return request((time) => {
      const start = performance.now();
      try {
        callback(time);
      } finally {
        probes.frames.push([start, performance.now() - start]);
      }
    });
  };
  const keep = (instance) => {
    for (const value of Object.values(instance?.exports ?? {}))
      if (value instanceof WebAssembly.Memory) probes.memories.push(value);
    return instance;
  };
  const Memory = WebAssembly.Memory;
  WebAssembly.Memory = function (descriptor) {
    const memory = new Memory(descriptor);
    probes.memories.push(memory);
    return memory;
  };
  WebAssembly.Memory.prototype = Memory.prototype;
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = (...args) =>
      original.apply(WebAssembly, args).then((result) => {
        keep(result.instance ?? result);
        return result;
      });
  }
  probes.wasmBytes = () => probes.memories.reduce((most, memory) => Math.max(most, memory.buffer.byteLength), 0);
  // The screenshots a script hands over mark moments of its run.
  window.quintaraHarness = { screenshot: (name) => (probes.marks[name] = performance.now()) };
})();
