package lunasworkshop.platform;

/** Tells the game about full-screen ads. */
public final class ADInterstialManager {
    private ADInterstialManager() {}

    /** An ad has loaded. */
    public static native void onInterstitialSuccess();

    /** The ad is over. */
    public static native void onInterstitialCloseComplete();
}
