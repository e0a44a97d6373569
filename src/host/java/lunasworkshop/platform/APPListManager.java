package lunasworkshop.platform;

/** Tells the game which apps are installed. */
public final class APPListManager {
    private APPListManager() {}

    /** Their package names, separated by commas. */
    public static native void setAppList(String list);
}
