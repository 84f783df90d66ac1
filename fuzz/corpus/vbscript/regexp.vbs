Sub Main()
  Set r = New RegExp
  r.Pattern = "a"
  r.Global = True
  Set m = r.Execute(String(1000, "a"))
  s = r.Replace(String(1000, "a"), "bb")
End Sub
