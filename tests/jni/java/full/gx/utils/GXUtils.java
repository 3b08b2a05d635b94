package gx.utils;

/** The Java layer as the test plays it: it remembers each call and answers questions with Chinese text. */
public final class GXUtils {
    public static String calls = "";

    public static native void cppcallback(int value, String text, int action);
    public static native String javaActionRetString(int action);

    public static void cpp_actionvoid(int action, String text) {
        calls += "void " + action + " " + text + "|";
    }

    public static void cpp_actionvoid_callback(int action, int value, String text) {
        calls += "callback " + action + " " + value + " " + text + "|";
    }

    public static String cpp_action_retstring(int action, String text) {
        calls += "retstring " + action + " " + text + "|";
        return "\u4f60\u597d\uff0c\u53a8\u5e08 \ud83c\udf5c";
    }
}
