import gx.utils.GXUtils;

/** Drives the game's bridge in a real JVM: calls out, answers in, texts beyond ASCII, and a missing method. */
public final class BridgeProbe {
    static native void callVoid(int action, String text);
    static native String callRetString(int action, String text);
    static native void callWithCallback(int action, int value, String text);
    static native void step(int steps);
    static native String heard();

    private static int failures = 0;

    private static void expect(String what, Object expected, Object actual) {
        if (!expected.equals(actual)) {
            System.err.println("FAILED " + what + ": expected <" + expected + "> but got <" + actual + ">");
            failures++;
        }
    }

    public static void main(String[] args) {
        System.loadLibrary("marevo");
        System.loadLibrary("bridge_probe");
        final boolean full = args[0].equals("full");
        final String soup = "\u6c64\u597d\u4e86 \ud83c\udf72";  // Chinese text and a sign beyond the 16-bit plane

        callVoid(43, "pigLevel,3");
        callVoid(7, soup);
        callWithCallback(3, 5, "\u5403\u5417?");
        if (full) {
            expect("calls out", "void 43 pigLevel,3|void 7 " + soup + "|callback 3 5 \u5403\u5417?|", GXUtils.calls);
            expect("a returned Chinese text", "\u4f60\u597d\uff0c\u53a8\u5e08 \ud83c\udf5c", callRetString(18, ""));
            expect("the question's text", "retstring 18 |", GXUtils.calls.substring(GXUtils.calls.lastIndexOf("ret")));
        } else {
            expect("calls that the class has", "callback 3 5 \u5403\u5417?|", GXUtils.calls);
            expect("a missing method", "", callRetString(18, "x"));
        }

        GXUtils.cppcallback(1, "\u597d", 3);
        expect("no answer before the next frame", "", heard());
        step(1);
        expect("answers in", "1:\u597d;", heard());
        GXUtils.cppcallback(2, null, 30);
        step(1);
        expect("a null text", "1:\u597d;2:;", heard());
        expect("the native question", "", GXUtils.javaActionRetString(5));

        System.out.println(failures == 0 ? "bridge probe passed" : "bridge probe failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
