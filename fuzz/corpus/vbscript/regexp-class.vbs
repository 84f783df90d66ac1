Class RegExp
End Class
Set r = New RegExp
x = r.Global
