// Linked into every program of the sanitizer build: no library is ever unloaded, so that a leak
// report names the library an allocation came from (a graphics driver that SDL or EGL loaded
// and unloaded again shows as an unknown module otherwise) and lsan.supp can match it.
extern "C" int dlclose(void*) {
  return 0;
}
