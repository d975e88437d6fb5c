// Runs inside selvora.js before the book starts (--pre-js): the stores' folder on IndexedDB,
// read before main() and written back after each save, and what the page tells the book.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/stores');
  FS.mount(IDBFS, {}, '/stores');
  addRunDependency('selvora-stores');
  FS.syncfs(true, function (error) {
    if (error) console.error('selvora: the stores could not be read from IndexedDB', error);
    removeRunDependency('selvora-stores');
  });
});

// One write to IndexedDB at a time; a save during one is written by the next.
var selvoraSyncing = false, selvoraSyncAgain = false;
Module.selvoraSyncStores = function () {
  if (selvoraSyncing) {
    selvoraSyncAgain = true;
    return;
  }
  selvoraSyncing = true;
  FS.syncfs(false, function (error) {
    if (error) console.error('selvora: the stores could not be written to IndexedDB', error);
    selvoraSyncing = false;
    if (selvoraSyncAgain) {
      selvoraSyncAgain = false;
      Module.selvoraSyncStores();
    }
  });
};

