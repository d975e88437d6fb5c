// What the page adds to SDL's own input: the browser's back button as the book's back key, the
// device's motion for jolts (on iOS only once a grown-up's tap has granted it), a button that
// gives one jolt where there is no motion sensor, and sound started by the first touch.
(function () {
  function module() { return window.Module; }
  function ready() { return module() && module().calledRun; }

  // Back: one entry of history stands in front of the page; going back from it is the back key.
  history.pushState({ selvora: true }, '');
  addEventListener('popstate', function () {
    history.pushState({ selvora: true }, '');
    if (ready()) module()._selvora_back();
  });

  function onMotion(e) {
    var a = e.accelerationIncludingGravity;
    if (ready() && a && a.x !== null) module()._selvora_motion(a.x, a.y, a.z);
  }
  var jolt = document.getElementById('jolt');
  var motion = document.getElementById('motion');
  var touchScreen = matchMedia('(pointer: coarse)').matches;
  if (touchScreen && typeof DeviceMotionEvent !== 'undefined' &&
      typeof DeviceMotionEvent.requestPermission === 'function') {
    // iOS asks once, and only from a tap: a grown-up's, on this button.
    motion.style.display = 'block';
    motion.addEventListener('click', function () {
      DeviceMotionEvent.requestPermission().then(function (answer) {
        if (answer === 'granted') addEventListener('devicemotion', onMotion);
        motion.style.display = 'none';
      });
    });
  } else if (touchScreen && typeof DeviceMotionEvent !== 'undefined') {
    addEventListener('devicemotion', onMotion);
  } else {
    // A desktop browser: three g along x, as the J key gives.
    jolt.style.display = 'block';
    jolt.addEventListener('click', function () {
      if (ready()) module()._selvora_motion(3 * 9.80665, 0, 0);
      document.getElementById('canvas').focus();
    });
  }

  // Browsers start sound only from a touch: the first one resumes SDL's audio context.
  function startSound() {
    var sdl = module() && module().SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
  }
  for (var type of ['pointerdown', 'touchend', 'keydown'])
    addEventListener(type, startSound, { capture: true, passive: true });
})();
