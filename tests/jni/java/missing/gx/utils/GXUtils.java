package gx.utils;

/** A Java layer that lacks two of the three methods. */
public final class GXUtils {
    public static String calls = "";

    public static native void cppcallback(int value, String text, int action);
    public static native String javaActionRetString(int action);

    public static void cpp_actionvoid_callback(int action, int value, String text) {
        calls += "callback " + action + " " + value + " " + text + "|";
    }
}
