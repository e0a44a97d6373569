package lunasworkshop.platform;

import java.util.ArrayList;
import java.util.List;

/** A small platform that notes the game's calls. It has no showSplash. */
public final class PlatformHelper {
    /** One, two, three and four bytes in UTF-8, and a zero. */
    private static final String SAMPLE = "aé月🌙\0z";

    private static final List<String> calls = new ArrayList<>();
    private static String link;

    private PlatformHelper() {}

    public static void showBanner() { calls.add("showBanner"); }
    public static void hideBanner() { calls.add("hideBanner"); }
    public static void showInterstitial() { ADInterstialManager.onInterstitialSuccess(); }
    public static String getBannerHeight() { return "50"; }
    public static String getLanguage() { return "11"; }
    public static String getSDPictures() { return null; }
    public static void onApp(String text) { link = text; }
    public static void onMore() { throw new UnsupportedOperationException(); }

    // For the tests.

    public static void load() { System.loadLibrary("lunas-workshop-jni"); }
    public static void open(String assetFolder) { GameWindow.open(assetFolder, null); }
    public static String runFrame() { return String.valueOf(GameWindow.runFrame()); }
    public static void close() { GameWindow.close(); }

    public static void loadBanner() { ADBannerManager.onBannerSuccess(); }
    public static void closeBanner() { ADBannerManager.onBannerClose(); }
    public static void closeInterstitial() { ADInterstialManager.onInterstitialCloseComplete(); }
    public static void listApps() { APPListManager.setAppList("one," + SAMPLE + ","); }

    public static String link() { return link; }
    public static String linkIsSample() { return String.valueOf(SAMPLE.equals(link)); }
    public static String loneSurrogates() { return "\udc00a\ud800"; }

    public static String takeCalls() {
        String taken = String.join(" ", calls);
        calls.clear();
        return taken;
    }
}
