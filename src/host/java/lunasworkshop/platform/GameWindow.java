package lunasworkshop.platform;

/** Runs the game. Use one thread for this and for every other native method of the package. */
public final class GameWindow {
    private GameWindow() {}

    /**
     * Opens the window and launches the game. Without a settings file nothing is kept between runs.
     *
     * @throws IllegalStateException when that cannot be done
     */
    public static native void open(String assetFolder, String settingsFile);

    /** Waits until a frame is due and runs it. False once the player has closed the window. */
    public static native boolean runFrame();

    /** Ends the game. Call it between frames, not from a method of PlatformHelper. */
    public static native void close();
}
