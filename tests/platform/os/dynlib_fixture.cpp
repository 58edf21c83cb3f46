// A tiny library the loader tests open.
extern "C" __attribute__((visibility("default"))) int nf_fixture_soma(int a, int b) { return a + b; }
