extends Node2D

# Says when its first frame has been drawn, and quits after the seconds given as
# `--seconds=N` on the command line (default 3).
func _ready():
	VisualServer.connect("frame_post_draw", self, "_on_drawn", [], CONNECT_ONESHOT)
	var seconds = 3.0
	for arg in OS.get_cmdline_args():
		if arg.begins_with("--seconds="):
			seconds = float(arg.substr(10))
	get_tree().create_timer(seconds).connect("timeout", get_tree(), "quit")

func _on_drawn():
	print("first frame shown")
