object F_CEP: TF_CEP
  Caption = 'Pesquisa CEP'
  BorderStyle = bsDialog
  Position = poScreenCenter
  Width = 640
  Height = 400
end
