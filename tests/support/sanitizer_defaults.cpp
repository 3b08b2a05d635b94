// What the address sanitizer's leak checker is told before any test program or playtest run starts.
//
// The checker follows each thread's dynamic thread-local blocks as the sanitizer saw them handed out. The GL
// driver's libraries, loaded late, take such blocks in a way that the sanitizer does not see rightly: it then keeps
// a block whose start is near address 0 and whose size is absurd, and at exit the checker's own scan reads from
// nowhere and fails the process after every test has passed (how often depends on where the process's stack lies,
// down to the length of its command line). Those blocks hold only the driver's pointers, whose memory the
// suppressions leave alone anyway; the static thread-local storage of every thread is still scanned.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
