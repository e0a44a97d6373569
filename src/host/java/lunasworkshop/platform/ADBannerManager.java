package lunasworkshop.platform;

/** Tells the game about the banner ad. */
public final class ADBannerManager {
    private ADBannerManager() {}

    /** The banner has loaded. */
    public static native void onBannerSuccess();

    /** The player has closed the banner. */
    public static native void onBannerClose();
}
